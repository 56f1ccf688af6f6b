/*
 * Checks that FreeTableFile shows a DBF file's rows as text and writes an edited cell straight
 * back to disk. Each test writes the sample file, edits it through setCell, then reads the file
 * again by separate means, so that the bytes on disk are judged and not just the object's memory.
 */
#include "exchange/viewer/free_table_file.h"

#include <gtest/gtest.h>

#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "support/temp_dir.h"

namespace pelt::exchange::viewer {
namespace {

// The second row carries the deletion mark and the text is stored in Cp1251, so a rewrite that
// lost either would show.
void writeSample(const std::filesystem::path& file) {
    dbf::writeTable(
        file,
        {{"NAME", dbf::FieldType::Character, 10},
         {"SUM", dbf::FieldType::Numeric, 16, 2},
         {"DATVZ", dbf::FieldType::Date}},
        std::vector<dbf::Row>{{0, false, {std::string("рядок"), db::Decimal(-1), std::monostate{}}},
                              {0, true, {std::string("старий"), db::Decimal(2), std::monostate{}}}},
        dbf::WriteOptions(text::CodePage::Cp1251));
}

TEST(FreeTableFile, ShowsRowsWithTheirMarksAndWritesAnEditWhole) {
    test::TempDir dir;
    writeSample(dir / "_x.dbf");
    FreeTableFile file(dir / "_x.dbf");
    ASSERT_EQ(file.table().rows.size(), 2u);
    EXPECT_TRUE(file.table().rows[1].deleted);
    EXPECT_EQ(file.cellText(0, 0), "рядок");
    EXPECT_EQ(file.cellText(0, 1), "-1.00");
    // A decimal comma is accepted: 12,5 is stored as 12.50.
    file.setCell(0, 1, "12,5");
    file.setCell(1, 2, "31/03/2011");
    const auto reread = dbf::readAll(dir / "_x.dbf");
    EXPECT_EQ(std::get<db::Decimal>(reread.rows[0].values[1]), *db::Decimal::parse("12.50"));
    EXPECT_TRUE(reread.rows[1].deleted);
    EXPECT_EQ(FreeTableFile(dir / "_x.dbf").cellText(1, 2), "31/03/2011");
    EXPECT_EQ(dbf::Reader(dir / "_x.dbf").codePage(), text::CodePage::Cp1251);
}

TEST(FreeTableFile, BadInputIsRefusedAndTheFileLeft) {
    test::TempDir dir;
    writeSample(dir / "_x.dbf");
    const std::string before = test::readBytes(dir / "_x.dbf");
    FreeTableFile file(dir / "_x.dbf");
    EXPECT_THROW(file.setCell(0, 1, "багато"), ViewerError);
    // Twenty characters against a width of 10.
    EXPECT_THROW(file.setCell(0, 0, "задовгий текст рядка"), ViewerError);  // wider than the field
    EXPECT_EQ(test::readBytes(dir / "_x.dbf"), before);
    EXPECT_EQ(file.cellText(0, 0), "рядок");
    // Twenty bytes are less than the 32-byte header of a DBF file.
    test::writeBytes(dir / "bad.dbf", before.substr(0, 20));
    EXPECT_THROW(FreeTableFile(dir / "bad.dbf"), ViewerError);
    EXPECT_THROW(FreeTableFile(dir / "none.dbf"), ViewerError);
}

}  // namespace
}  // namespace pelt::exchange::viewer
