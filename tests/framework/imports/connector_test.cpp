/*
 * Checks that an outside DBF table configured in an ini file is located, read in the right code
 * page and decoded only for the wanted fields. checkSourceFiles returns a variant: the paths
 * found, or an ImportStop with the message for the user. Each test builds its files in its own
 * temporary directory.
 */
#include <gtest/gtest.h>

#include "framework/imports/outside_table.h"
#include "framework/imports/source_files.h"
#include "platform/dbf/writer.h"
#include "support/temp_dir.h"

namespace pelt::framework::imports {
namespace {

using namespace std::chrono_literals;

const SourceFile kPostings[] = {{"VORLEN_PATH_TO_BALANS", "balance.dbf", "balans.dbf"}};

TEST(OutsideTableConnector, ConfiguredFileIsFoundInAnyLetterCaseAndReadInItsPage) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "Buh");
    const std::vector<dbf::Row> rows = {{0, false, {std::string("А1")}}};
    dbf::writeTable(dir / "Buh" / "BALANS.DBF", {{"ss", dbf::FieldType::Character, 2, 0}}, rows,
                    dbf::WriteOptions(text::CodePage::Cp1251));
    const std::string stored = (dir / "Buh").string();
    // The configured value has a backslash before the file name and a lower-case name, while the
    // disk holds BALANS.DBF, so both the separator and the letter case have to be resolved.
    test::writeBytes(dir / "vuz.ini", "[PATHS]\nVORLEN_PATH_TO_BALANS=" + stored + "\\balans.dbf\n");

    const auto checked = checkSourceFiles(kPostings, dir / "vuz.ini");
    ASSERT_TRUE(std::holds_alternative<std::vector<std::filesystem::path>>(checked));
    const std::filesystem::path found = std::get<0>(checked).at(0);
    EXPECT_EQ(found, dir / "Buh" / "BALANS.DBF");
    const DbfColumns table = readColumns(dir / "Buh" / "balans.dbf");
    const dbf::Row& row = table.table().rows.at(0);
    EXPECT_EQ(table.text(row, table.at("SS")), "А1");
    // The table is marked 1251, so this result shows that textIn decodes by the page passed in and
    // not by the table's own.
    EXPECT_EQ(table.textIn(row, table.at("ss"), text::CodePage::Cp866),
              "└1");  // the bytes C0 31 in the DOS page
}

TEST(OutsideTableConnector, OnlyTheFieldsNamedAreDecodedWholeOrRecordByRecord) {
    test::TempDir dir;
    const auto path = dir / "some.dbf";
    dbf::Writer writer(path, {{"N", dbf::FieldType::Numeric, 7},
                              {"TEXT", dbf::FieldType::Character, 10},
                              {"D", dbf::FieldType::Date}});
    writer.append(std::vector<dbf::Value>{db::Decimal(5), std::string("рядок"),
                                          std::chrono::year_month_day{2011y / 3 / 1}});
    writer.finish();
    // Names match in any letter case and order, and a name the table lacks is ignored rather than
    // refused.
    const std::vector<std::string> named = {"d", "n", "nosuch"};
    // Values keep the table's field positions: the unnamed TEXT stays at index 1 as an empty
    // value, so column indexes are the same as in a full read.
    const std::vector<dbf::Value> expected = {db::Decimal(5), dbf::Value(),
                                              std::chrono::year_month_day{2011y / 3 / 1}};
    EXPECT_EQ(readColumns(path, named).table().rows.at(0).values, expected);
    OutsideRows rows(path, named);
    // The row starts with old values, so the comparison after next() also proves that a skipped
    // field is cleared and not carried over from an earlier record.
    dbf::Row row{0, false, {std::string("old"), std::string("old"), std::string("old")}};
    ASSERT_TRUE(rows.next(row));
    EXPECT_EQ(row.values, expected);
    EXPECT_EQ(readColumns(path).table().rows.at(0).values.at(1), dbf::Value(std::string("рядок")));
}

TEST(OutsideTableConnector, MissingKeyOrFileStopsWithThePathHint) {
    test::TempDir dir;
    for (const std::string ini : {"[PATHS]\n", "[PATHS]\nVORLEN_PATH_TO_BALANS=/nowhere/balans.dbf\n"}) {
        test::writeBytes(dir / "vuz.ini", ini);
        const auto checked = checkSourceFiles(kPostings, dir / "vuz.ini");
        ASSERT_TRUE(std::holds_alternative<ImportStop>(checked));
        EXPECT_EQ(std::get<ImportStop>(checked).text,
                  "Невозможно найти файл balance.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_BALANS=путь)");
    }
}

}  // namespace
}  // namespace pelt::framework::imports
