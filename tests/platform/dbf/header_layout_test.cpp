/*
 * Writes small tables with writeTable and compares the finished files with expected bytes, so the
 * layout on disk is checked without help from the reader. Each test fixes the code page and the
 * update date, loads the file as one string and checks its start, field descriptors, records and
 * end mark, then the memo file where there is one. The tests differ in column types and memo
 * format, because these decide the version byte, the header length and how a record refers to its
 * memo.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dbf/writer.h"
#include "support/temp_dir.h"

namespace pelt::dbf {
namespace {

using db::Decimal;
using std::chrono::year;
using text::CodePage;
using Type = FieldType;

// The explicit size keeps zero bytes; a string built from the pointer alone would end at the first
// one.
std::string bytes(const char* text, std::size_t size) { return {text, size}; }

struct Descriptor {
    const char* name;
    char type;
    std::string offsetLe;
    int width;
    int decimals;
};

// Descriptors start at byte 32 and take 32 bytes each, so the third starts at 96. The 0x0D must
// come right after the last expected one, so a surplus descriptor in the file fails too.
void expectDescriptors(const std::string& file, const std::vector<Descriptor>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string d = file.substr(32 + 32 * i, 32);
        const auto& e = expected[i];
        SCOPED_TRACE(e.name);
        std::string name(e.name);
        // A name fills 11 bytes padded with zeros; stray bytes after a short name fail the
        // comparison.
        name.resize(11, '\0');
        EXPECT_EQ(d.substr(0, 11), name);
        EXPECT_EQ(d[11], e.type);
        EXPECT_EQ(d.substr(12, 4), e.offsetLe);
        EXPECT_EQ(static_cast<unsigned char>(d[16]), e.width);
        EXPECT_EQ(static_cast<unsigned char>(d[17]), e.decimals);
    }
    EXPECT_EQ(file[32 + 32 * expected.size()], '\x0D');
}

TEST(DbfHeaderLayout, VisualFoxProTableWithFptMemo) {
    test::TempDir dir;
    const auto path = dir / "vfp.dbf";
    const std::vector<Row> rows = {
        {0,
         false,
         {std::string("Їжак"), Decimal::fromMantissa(125, 1), std::int32_t{7}, std::string("мемо")}},
        {0, true, {std::string("b"), Value(), std::int32_t{0}, Value()}},
    };
    writeTable(path,
               {{"name", Type::Character, 10},
                {"sum", Type::Numeric, 8, 2},
                {"cnt", Type::Integer},
                {"note", Type::Memo}},
               rows, {CodePage::Cp1251, MemoFormat::Fpt, year(2024) / 3 / 15});
    const std::string f = test::readBytes(path);

    // After the version come year minus 1900 (0x7C is 124), month and day, then little-endian row
    // count, header length and record length. The header is 32 + 4 * 32 + 1 + 263 = 424 bytes, the
    // record 1 + 10 + 8 + 4 + 4 = 27.
    EXPECT_EQ(f.substr(0, 12),
              bytes("\x30\x7C\x03\x0F\x02\0\0\0\xA8\x01\x1B\0", 12));  // 2024-03-15, 2 rows, 424, 27
    EXPECT_EQ(f[28], '\x02');                                          // has memo
    EXPECT_EQ(f[29], '\xC9');                                          // 1251
    // Offsets count from the deletion flag at byte 0 of a record: 1, 1 + 10 = 11, 11 + 8 = 19, 19
    // + 4 = 23.
    expectDescriptors(f, {{"NAME", 'C', bytes("\x01\0\0\0", 4), 10, 0},
                          {"SUM", 'N', bytes("\x0B\0\0\0", 4), 8, 2},
                          {"CNT", 'I', bytes("\x13\0\0\0", 4), 4, 0},
                          {"NOTE", 'M', bytes("\x17\0\0\0", 4), 4, 0}});
    EXPECT_EQ(f.substr(161, 263), std::string(263, '\0'));  // database container backlink
    ASSERT_EQ(f.size(), 424u + 2 * 27 + 1);
    // The memo reference is a block number: the memo header takes 512 bytes and a block 64, so the
    // first text lands in block 512 / 64 = 8.
    EXPECT_EQ(f.substr(424, 27), bytes(" \xAF\xE6\xE0\xEA      "
                                       "   12.50"
                                       "\x07\0\0\0"
                                       "\x08\0\0\0",
                                       27));
    // A deleted row is stored in full behind its "*". Empty text and numbers are spaces, but the
    // binary columns hold zeros, so an empty memo refers to block 0.
    EXPECT_EQ(f.substr(451, 27), bytes("*b         "
                                       "        "
                                       "\0\0\0\0"
                                       "\0\0\0\0",
                                       27));
    EXPECT_EQ(f.back(), '\x1A');

    const std::string memo = test::readBytes(dir / "vfp.fpt");
    ASSERT_EQ(memo.size(), 512u + 64);
    // Numbers in the memo file are big-endian, unlike those in the table.
    EXPECT_EQ(memo.substr(0, 8), bytes("\0\0\0\x09\0\0\0\x40", 8));  // next free block 9, block size 64
    EXPECT_EQ(memo.substr(512, 12),
              bytes("\0\0\0\x01\0\0\0\x04\xEC\xE5\xEC\xEE", 12));  // text block of 4 bytes
}

TEST(DbfHeaderLayout, FoxPro2TableWithFptMemo) {
    test::TempDir dir;
    const auto path = dir / "fp2.dbf";
    const std::vector<Row> rows = {{0, false, {std::string("abc"), std::string("Ґ")}}};
    writeTable(path, {{"name", Type::Character, 5}, {"note", Type::Memo}}, rows,
               {CodePage::Cp1251, MemoFormat::Fpt, year(2024) / 12 / 1});
    const std::string f = test::readBytes(path);
    // Without an Integer column the same Fpt option gives version 0xF5 and no backlink area: 32 +
    // 2 * 32 + 1 = 97.
    EXPECT_EQ(f.substr(0, 12),
              bytes("\xF5\x7C\x0C\x01\x01\0\0\0\x61\0\x10\0", 12));  // 2024-12-01, 1 row, 97, 16
    EXPECT_EQ(f[28], '\0');
    EXPECT_EQ(f[29], '\xC9');
    expectDescriptors(
        f, {{"NAME", 'C', bytes("\x01\0\0\0", 4), 5, 0}, {"NOTE", 'M', bytes("\x06\0\0\0", 4), 10, 0}});
    // Here the memo reference is ten digits of text, which is why the memo column is 10 wide and
    // not 4.
    EXPECT_EQ(f.substr(97), bytes(" abc  0000000008\x1A", 17));

    const std::string memo = test::readBytes(dir / "fp2.fpt");
    ASSERT_EQ(memo.size(), 512u + 64);
    EXPECT_EQ(memo.substr(0, 8), bytes("\0\0\0\x09\0\0\0\x40", 8));
    EXPECT_EQ(memo.substr(512, 9), bytes("\0\0\0\x01\0\0\0\x01\xA5", 9));
}

TEST(DbfHeaderLayout, DbaseTablesWithAndWithoutDbtMemo) {
    test::TempDir dir;
    const auto path = dir / "DB3.DBF";
    const std::vector<Row> rows = {{0, false, {std::string("Єва"), year(2024) / 1 / 31, std::string("ab")}}};
    writeTable(path, {{"name", Type::Character, 5}, {"datv", Type::Date}, {"note", Type::Memo}}, rows,
               {CodePage::Cp866, MemoFormat::Dbt, year(1999) / 12 / 31});
    const std::string f = test::readBytes(path);
    EXPECT_EQ(f.substr(0, 12),
              bytes("\x83\x63\x0C\x1F\x01\0\0\0\x81\0\x18\0", 12));  // 1999-12-31, 1 row, 129, 24
    EXPECT_EQ(f[28], '\0');
    EXPECT_EQ(f[29], '\x65');  // 866
    expectDescriptors(f, {{"NAME", 'C', bytes("\x01\0\0\0", 4), 5, 0},
                          {"DATV", 'D', bytes("\x06\0\0\0", 4), 8, 0},
                          {"NOTE", 'M', bytes("\x0E\0\0\0", 4), 10, 0}});
    EXPECT_EQ(f.substr(129), bytes(" \xF2\xA2\xA0  "
                                   "20240131"
                                   "0000000001"
                                   "\x1A",
                                   25));

    const std::string memo = test::readBytes(dir / "DB3.DBT");  // extension follows the table's case
    ASSERT_EQ(memo.size(), 1024u);
    EXPECT_EQ(memo.substr(0, 4), bytes("\x02\0\0\0", 4));  // next free block
    // Blocks are 512 bytes and the header fills block 0, so the text starts in block 1, as the
    // record says. It ends with two 0x1A bytes.
    EXPECT_EQ(memo.substr(512, 5), bytes("ab\x1A\x1A\0", 5));

    const auto plain = dir / "plain.dbf";
    writeTable(plain, {{"kpk", Type::Numeric, 7}}, std::vector<Row>{},
               {CodePage::Cp1251, MemoFormat::Fpt, year(2024) / 1 / 1});
    // With no memo column the Fpt option has no effect: plain version 3 and no memo file. The end
    // mark is written even for zero rows, hence 65 + 1 bytes.
    EXPECT_EQ(test::readBytes(plain).substr(0, 12), bytes("\x03\x7C\x01\x01\0\0\0\0\x41\0\x08\0", 12));
    EXPECT_EQ(test::readBytes(plain).size(), 65u + 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "plain.fpt"));
}

}  // namespace
}  // namespace pelt::dbf
