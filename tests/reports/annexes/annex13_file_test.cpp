/*
 * Checks the DBF file written for annex 13: its name, its header and record bytes, and the refusal
 * of a bad code or row number. The fixture makes one table in a temporary folder; a test inserts
 * rows with row(), lets writeAnnex13File select and format them, and reads the result back as raw
 * bytes. Comparing bytes pins the layout itself, so a changed width, order or rounding shows up at
 * a known offset.
 */
#include "reports/annexes/annex13_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/text/trim.h"
#include "schema/owned_tables.h"
#include "support/temp_dir.h"

namespace pelt::reports::annexes {
namespace {

// Returns a copy of the declaration found by table name. A missing name throws, so the fixture
// fails while it is built and no test runs against a wrong table.
db::TableDecl annex13Table() {
    for (const db::TableDecl& decl : schema::ownedTables())
        if (decl.name == "d_21_2004_1") return decl;
    throw std::logic_error("d_21_2004_1");
}

class Annex13FileTest : public ::testing::Test {
protected:
    Annex13FileTest() : db(dir / "kazna.db", db::OpenMode::Create) {
        db::ensureTable(db, annex13Table());
        table = std::make_unique<db::Table>(db, annex13Table());
    }
    void row(const char* date, std::int64_t type, std::int64_t kpk, std::int64_t nstr, const char* bd,
             const char* bk, const char* ed, const char* ek) {
        // The amounts come as text so that 1234.56 is stored as an exact decimal. Each text must
        // parse, because the result is dereferenced unchecked.
        table->insert(db::FieldValues{{"datvz", db::DateText{date}},
                                      {"p_adi_tp", type},
                                      {"kpk", kpk},
                                      {"nstr", nstr},
                                      {"b_d", *db::Decimal::parse(bd)},
                                      {"b_k", *db::Decimal::parse(bk)},
                                      {"e_d", *db::Decimal::parse(ed)},
                                      {"e_k", *db::Decimal::parse(ek)}});
    }
    static std::string bytesOf(const std::filesystem::path& file) {
        // Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened
        // gives an empty string, so check the size before indexing.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The order of these three members matters: db is created inside dir and table uses db.
    // Destruction runs in reverse, so the table and the database are gone before dir.
    test::TempDir dir;
    db::Container db;
    std::unique_ptr<db::Table> table;
};

TEST_F(Annex13FileTest, NamesByFundCodeYearAndQuarter) {
    // The name joins the code without padding, the two-digit year and the quarter: 123, 21 and 2
    // for June 2021. The general fund has the prefix od and a closing p, the special fund op and
    // no p.
    EXPECT_EQ(annex13FileName(Fund::General, 123, {2021, 6, 30}), "od123212p.dbf");
    EXPECT_EQ(annex13FileName(Fund::Special, 123, {2021, 6, 30}), "op123212.dbf");
    EXPECT_EQ(annex13FileName(Fund::General, 7, {2010, 12, 31}), "od7104p.dbf");
}

TEST_F(Annex13FileTest, WritesOneRowPerReportRowAtTheByteLevel) {
    row("2021-06-30", 1, -1, 130, "1234.56", "-1", "0", "-2500");
    row("2021-06-30", 1, 1234567, 140, "0.4", "0", "0", "1");
    row("2021-06-30", 2, -1, 130, "5", "5", "5", "5");
    row("2021-03-31", 1, -1, 130, "9", "9", "9", "9");
    const std::filesystem::path folder = dir / "new" / "out";
    const std::filesystem::path file =
        writeAnnex13File(*table, {2021, 6, 30}, Fund::General,
                         {.code = 123,
                          .stamp = std::chrono::year_month_day{std::chrono::year(2021), std::chrono::month(7),
                                                               std::chrono::day(5)}},
                         folder);
    EXPECT_EQ(file, folder / "od123212p.dbf") << "the missing folder is made";
    const std::string bytes = bytesOf(file);
    ASSERT_GT(bytes.size(), 32u);
    // The year is stored as an offset from 1900: 2021 - 1900 = 121.
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 121);  // 2021
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 7);
    EXPECT_EQ(static_cast<unsigned char>(bytes[3]), 5);
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 2) << "two records: the other type and date stay out";
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9) << "code page 1251";
    const struct {
        const char* name;
        char type;
        int width, decimals;
    } fields[] = {{"KVK", 'N', 8, 0},   {"DAT", 'C', 3, 0},    {"KODR", 'N', 3, 0},  {"ZALD", 'N', 16, 3},
                  {"ZALK", 'N', 16, 3}, {"ZALDR", 'N', 16, 3}, {"ZALKR", 'N', 16, 3}};
    // Starts at 1 for the deletion flag in front of the fields; the widths bring it to 1 + 8 + 3 +
    // 3 + 4 * 16 = 79.
    int recordLength = 1;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const std::string descriptor = bytes.substr(32 + 32 * i, 32);
        EXPECT_EQ(std::string(descriptor.c_str()), fields[i].name);
        EXPECT_EQ(descriptor[11], fields[i].type) << fields[i].name;
        EXPECT_EQ(static_cast<unsigned char>(descriptor[16]), fields[i].width) << fields[i].name;
        EXPECT_EQ(static_cast<unsigned char>(descriptor[17]), fields[i].decimals) << fields[i].name;
        recordLength += fields[i].width;
    }
    // The header length is stored low byte first. The casts stop a byte of 0x80 or more from being
    // extended as a negative number.
    const std::size_t headerLength =
        static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    const std::string first = bytes.substr(headerLength, recordLength);
    // 1234.56 / 1000 = 1.23456 is rounded to 1.235, and -2500 becomes -2.500. The leading blank
    // marks a record that is not deleted.
    EXPECT_EQ(first, std::string(" ") + "     123" + "212" + "130" + "           1.235" + "           0.000" +
                         "           0.000" + "          -2.500")
        << "÷1000 to three decimals, the cross mark as 0, the sign kept";
    const std::string second = bytes.substr(headerLength + recordLength, recordLength);
    // The row code starts after the flag, KVK and DAT, at 1 + 8 + 3 = 12, and the first amount at
    // 15. Here 0.4 / 1000 = 0.0004 rounds to 0.000.
    EXPECT_EQ(second.substr(12, 3), "140");
    EXPECT_EQ(second.substr(15, 16), "           0.000");

    writeAnnex13File(*table, {2021, 6, 30}, Fund::General, {.code = 123, .thousands = false}, folder);
    const std::string plain = bytesOf(file);
    EXPECT_EQ(plain.substr(headerLength + 15, 16), "        1234.560")
        << "the file is replaced, the rounding off";
    EXPECT_EQ(bytesOf(writeAnnex13File(*table, {2021, 6, 30}, Fund::Special, {.code = 123}, folder))[4], 1);
}

TEST_F(Annex13FileTest, QuarterFourAndARowCodeTooWideForTheFile) {
    row("2010-12-31", 1, -1, 10, "1", "0", "0", "0");
    const std::filesystem::path file =
        writeAnnex13File(*table, {2010, 12, 31}, Fund::General, {.code = 5}, dir.path());
    EXPECT_EQ(file.filename(), "od5104p.dbf");
    row("2010-12-31", 1, -1, 1000, "1", "0", "0", "0");
    // Removing the first file lets the check below show that the failing call made none. The new
    // code 1000 needs four digits, and KODR has three.
    std::filesystem::remove(file);
    EXPECT_THROW(writeAnnex13File(*table, {2010, 12, 31}, Fund::General, {.code = 5}, dir.path()),
                 Annex13FileError);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written";
}

TEST_F(Annex13FileTest, TheCodeSettingMustBeAWholeNumber) {
    // Blanks around the number, a fraction of zeros and 0 itself are accepted; a sign, a letter or
    // a fraction other than zero is refused.
    const std::pair<const char*, std::int64_t> taken[] = {
        {"123", 123}, {" 45 ", 45}, {"220.00", 220}, {"0", 0}};
    for (const auto& [text, code] : taken) EXPECT_EQ(annex13Code(text), code) << text;
    for (const char* text : {"", "  ", "abc", "12a", "-5", "1.5"}) {
        try {
            annex13Code(text);
            ADD_FAILURE() << "taken: «" << text << "»";
        } catch (const Annex13FileError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Код розпорядника CODE_SET «") + text +
                                                 "» не є цілим числом. Файл не записано.");
        }
    }
}

// Rows of one number under two programmes are two records, each with its own amounts (not 1 + 2 = 3).
TEST_F(Annex13FileTest, RowsOfOneNumberStayRecordsOfTheirOwn) {
    row("2021-06-30", 1, 1234567, 130, "1", "0", "0", "0");
    row("2021-06-30", 1, 7654321, 130, "2", "0", "0", "0");
    row("2021-06-30", 1, -1, 120, "4", "0", "0", "0");
    const std::filesystem::path file =
        writeAnnex13File(*table, {2021, 6, 30}, Fund::General, {.code = 1, .thousands = false}, dir.path());
    const std::string bytes = bytesOf(file);
    ASSERT_EQ(static_cast<unsigned char>(bytes[4]), 3);
    const std::size_t header =
        static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    constexpr std::size_t kRecord = 1 + 8 + 3 + 3 + 4 * 16;
    std::string rows;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string record = bytes.substr(header + i * kRecord, kRecord);
        // Amounts are right-aligned in 16 characters, hence the trimming. Row 120 was inserted
        // last but comes first, so the records are ordered by row number.
        rows += record.substr(12, 3) + ":" + std::string(text::trimBlanks(record.substr(15, 16))) + " ";
    }
    EXPECT_EQ(rows, "120:4.000 130:1.000 130:2.000 ");
}

TEST_F(Annex13FileTest, AnUnwritableFolderLeavesTheOldFile) {
    row("2021-06-30", 1, -1, 130, "1", "0", "0", "0");
    const std::filesystem::path blocker = dir / "file";
    // A plain file stands where a folder would have to be, so "sub" cannot be made. The temporary
    // stream closes at the end of the statement, which puts the "x" on disk before the call.
    std::ofstream(blocker) << "x";
    EXPECT_ANY_THROW(writeAnnex13File(*table, {2021, 6, 30}, Fund::General, {.code = 1}, blocker / "sub"));
    EXPECT_EQ(bytesOf(blocker), "x");
}

}  // namespace
}  // namespace pelt::reports::annexes
