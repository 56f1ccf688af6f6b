/*
 * Cash files are written from small temporary report databases and read back as text lines, so
 * that a whole export can be compared at once. CashFixture holds two subordinates' tables whose
 * rows cover summing, filtering and ordering; the tests hand pointers to these tables to
 * writeCashFile together with the September identity. The remaining tests need no report rows:
 * they check an export without subordinates, the path a user types, and the setting that switches
 * the export on.
 */
#include "reports/treasury/transfer/cash_file.h"
#include "reports/treasury/treasury_form.h"

#include <gtest/gtest.h>

#include "schema/system_tables.h"
#include "transfer_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form2Layout;

using reports::treasury::transfer::cashFileDoneMessage;
using reports::treasury::transfer::cashFilePath;
using reports::treasury::transfer::CashSource;
using reports::treasury::transfer::exportsCashFile;
using reports::treasury::transfer::writeCashFile;

// Each record as "OKPO|KVK|GOD|MES|KEKV|SUM".
std::vector<std::string> records(const std::filesystem::path& file) {
    // Text is copied as read and numbers go through Decimal::toString, which is why the expected
    // lines hold "2010" and "9" but "4.00".
    std::vector<std::string> out;
    for (const dbf::Row& row : dbf::readAll(file).rows) {
        std::string line;
        for (const dbf::Value& v : row.values) {
            if (!line.empty()) line += "|";
            if (const auto* s = std::get_if<std::string>(&v)) line += *s;
            if (const auto* d = std::get_if<db::Decimal>(&v)) line += d->toString();
        }
        out.push_back(line);
    }
    return out;
}

// The order of members matters: the folder comes first, then the databases in it, then the tables
// opened on them. They are destroyed in reverse, so the folder goes last.
struct CashFixture {
    CashFixture() : first(dir / "a.db"), second(dir / "b.db") {
        // For code 2210 the amounts 10 and -1 export as 10.00, not 9.00, so the -1 is not added.
        // The row with KPK 1011020 gives the separate KVK 101102.
        ReportDb::add(a, {{60, 2210, {{"sum_kas", "10"}}},
                          {60, 2210, {{"sum_kas", "-1"}}},
                          {60, 2110, {{"sum_kas", "2.5"}}},
                          {70, 2110, {{"sum_kas", "1"}}, 1011020},
                          {10, 2000, {{"sum_kas", "100"}}},                      // not on the export list
                          {60, 2110, {{"sum_kas", "9"}}, kKpk, "2010-08-31"}});  // another date
        // The zero amount yields no record, which leaves this subordinate with the single line for
        // 2240.
        ReportDb::add(b, {{60, 2110, {{"sum_kas", "0"}}}, {90, 2240, {{"sum_kas", "4"}}}});
    }
    TempDir dir;
    ReportDb first, second;
    db::Table a = first.table(reports::treasury::form2());
    db::Table b = second.table(reports::treasury::form2());
};

// The second source is written first. Within a source the records go by KVK and then code: 101101
// with 2110 and 2210, then 101102 with 2110. The ten-character code 1111111199 is cut to its first
// eight.
TEST(TreasuryCashFile, SubordinatesFromLastToFirst) {
    struct Case {
        const char* name;
        std::int64_t nkpk;
        std::vector<std::string> expected;
    } cases[] = {
        {"all KPKs",
         -1,
         {"22222222|101101|2010|9|2240|4.00", "11111111|101101|2010|9|2110|2.50",
          "11111111|101101|2010|9|2210|10.00", "11111111|101102|2010|9|2110|1.00"}},
        {"the window's KPK only",
         kKpk,
         {"22222222|101101|2010|9|2240|4.00", "11111111|101101|2010|9|2110|2.50",
          "11111111|101101|2010|9|2210|10.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CashFixture f;
        // The sources keep addresses of the fixture's tables, so the fixture has to outlive them.
        const CashSource subordinates[] = {{"1111111199", &f.a}, {"22222222", &f.b}};
        framework::report::ReportIdentity id = septemberReport();
        // -1 takes rows of all KPKs; a real number keeps its own, which drops the 101102 record in
        // the second case.
        id.nkpk = c.nkpk;
        // The folder "new" does not exist yet, so the write also has to create it.
        const auto file = f.dir / "new" / "KAS.dbf";
        ASSERT_TRUE(writeCashFile(file, subordinates, id, form2Layout().transfer, kStamp));
        EXPECT_EQ(records(file), c.expected);
        dbf::Reader reader(file);
        EXPECT_EQ(reader.codePageMark(), 0xC9);
        const std::vector<std::pair<std::string, int>> layout = {{"OKPO", 8}, {"KVK", 6},  {"GOD", 4},
                                                                 {"MES", 2},  {"KEKV", 4}, {"SUM", 16}};
        // Checked before the loop, which indexes the reader's fields by the length of the expected
        // list.
        ASSERT_EQ(reader.fields().size(), layout.size());
        for (std::size_t i = 0; i < layout.size(); ++i) {
            EXPECT_EQ(reader.fields()[i].name, layout[i].first);
            EXPECT_EQ(reader.fields()[i].width, layout[i].second);
        }
    }
}

// OKPO holds the first eight characters of the code, whatever their script; the file keeps them in
// Windows 1251, one byte each.
TEST(TreasuryCashFile, CodesCutByCharacters) {
    // In UTF-8 a Cyrillic letter takes two bytes, so a cut at eight bytes would leave four letters
    // of "ДніпроБудЦ" instead of eight.
    struct Case {
        const char* okpo;
        const char* written;
    } cases[] = {
        {"ХарківАБ", "ХарківАБ"},    // eight Cyrillic letters fill the field
        {"ДніпроБудЦ", "ДніпроБу"},  // ten are cut to eight
        {"Київ", "Київ"},            // a shorter one stays whole
        {"1234567Б9", "1234567Б"},   // a letter at the cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.okpo);
        CashFixture f;
        // The second table alone is used because it gives exactly one record, so the lines differ
        // just in the code.
        const CashSource subordinates[] = {{c.okpo, &f.b}};
        const auto file = f.dir / "KAS.dbf";
        ASSERT_TRUE(writeCashFile(file, subordinates, septemberReport(), form2Layout().transfer, kStamp));
        EXPECT_EQ(records(file),
                  std::vector<std::string>{std::string(c.written) + "|101101|2010|9|2240|4.00"});
        EXPECT_EQ(dbf::Reader(file).codePageMark(), 0xC9);
    }
}

// The folder is made before it turns out that there is nothing to export, so a false result can
// still leave a new empty folder behind.
TEST(TreasuryCashFile, NoSubordinateMakesOnlyTheFolder) {
    TempDir dir;
    const auto file = dir / "out" / "KAS.DBF";
    EXPECT_FALSE(writeCashFile(file, {}, septemberReport(), form2Layout().transfer));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "out"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Backslashes become separators, outer blanks go, and the extension matches in any letter case;
// another extension or an empty entry gives no path. The closing message repeats the text it is
// given, backslashes included.
TEST(TreasuryCashFile, TypedPaths) {
    EXPECT_EQ(cashFilePath("C:\\OUT\\KAS.dbf"), std::filesystem::path("C:/OUT/KAS.dbf"));
    EXPECT_EQ(cashFilePath(" /tmp/kas.Dbf "), std::filesystem::path("/tmp/kas.Dbf"));
    EXPECT_EQ(cashFilePath("C:\\OUT\\KAS.TXT"), std::nullopt);
    EXPECT_EQ(cashFilePath(""), std::nullopt);
    EXPECT_EQ(cashFileDoneMessage("C:\\KAS.DBF"), "Експорт вдало завершен. Файл C:\\KAS.DBF !");
}

// A row counts when its organisation matches and its name equals EXP_KAS after trimming, in any
// case. The trimmed value 1 turns the export on; a missing row or text that is not a number leaves
// it off.
TEST(TreasuryCashFile, ExpKasSetting) {
    struct Case {
        const char* name;
        std::vector<std::tuple<std::string, std::string, std::string>> rows;  // p_child, c_name, c_val
        bool expected;
    } cases[] = {
        {"no row", {}, false},
        {"trimmed, any case", {{"ORG1", " exp_kas ", " 1 "}}, true},
        {"last row wins", {{"ORG1", "EXP_KAS", "1"}, {"ORG1", "EXP_KAS", "0"}}, false},
        {"another organisation's row", {{"ORG2", "EXP_KAS", "1"}}, false},
        {"not a number", {{"ORG1", "EXP_KAS", "так"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        db::Container sys(dir / "sys.db", db::OpenMode::Create);
        db::ensureTable(sys, schema::settings());
        db::Table settings(sys, schema::settings());
        // Rows are inserted in the order listed, which the "last row wins" case depends on: 1
        // followed by 0 must give false.
        for (const auto& [org, name, value] : c.rows)
            settings.insert({{"p_child", org}, {"c_name", name}, {"c_val", value}});
        EXPECT_EQ(exportsCashFile(settings, "ORG1"), c.expected);
    }
}

}  // namespace
}  // namespace pelt::test
