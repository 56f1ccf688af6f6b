/*
 * Checks the dBASE file written from a balance: first its name for several dates, then the bytes
 * of one whole file. The second test stores report rows out of order in a database, has writeF1
 * export them with a fixed writing date, reads the file back and goes through header, field
 * descriptors, records and end marker. The header and record lengths read from the file itself
 * place the later checks, so a wrong length also upsets the record comparison.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "balance_fixture.h"
#include "reports/balance/balance_transfer.h"

namespace pelt::test {
namespace {

using reports::balance::f1FileName;

// The text must fit the width: the subtraction is unsigned, so a longer text would wrap round to a
// huge count.
std::string padLeft(const std::string& text, std::size_t width) {
    return std::string(width - text.size(), ' ') + text;
}

// Starts at the highest byte, so 03 00 00 00 gives 3. The cast stops bytes above 0x7F from being
// sign-extended.
std::uint32_t le32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// The digit after the two-digit year is the quarter: December gives 4, March 1, July 3. The unit
// is not padded, so unit 7 ends the name as a single 7.
TEST(BalanceTransferTest, FileNamePutsTheSpendingUnitLast) {
    EXPECT_EQ(f1FileName({2026, 12, 31}, 220), "F1264220.dbf");
    EXPECT_EQ(f1FileName({2009, 3, 31}, 42), "F109142.dbf");
    EXPECT_EQ(f1FileName({2010, 7, 1}, 7), "F11037.dbf");
}

// Data rows up to 670 in order with the stored values, -1 included; group rows and rows above 670 left out.
TEST(BalanceTransferTest, WritesTheShownDataRowsUpTo670ByteForByte) {
    BalanceDb db;
    db.reportRow(db.bookRow(20), 20, "-1", "2500.5");
    db.reportRow(db.bookRow(5, "", 1, true), 5, "1", "1");
    db.reportRow(db.bookRow(10), 10, "100", "-1");
    db.reportRow(db.bookRow(670), 670, "0", "12345678901.99");
    db.reportRow(db.bookRow(680), 680, "3", "3");
    db.reportRow(db.bookRow(30), 30, "9", "9", 2201010);  // another report
    TempDir out;
    const auto file = reports::balance::writeF1(
        *db.form(), out / "send", 220,
        std::chrono::year_month_day{std::chrono::year(2027), std::chrono::month(1), std::chrono::day(15)});
    EXPECT_EQ(file.filename(), "F1264220.dbf");
    const std::string bytes = readBytes(file);

    // Stops here on a short file, because the header checks below index straight into the bytes.
    ASSERT_GE(bytes.size(), 32U);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x03);
    EXPECT_EQ(bytes[1], 127);  // 2027
    EXPECT_EQ(bytes[2], 1);
    EXPECT_EQ(bytes[3], 15);
    EXPECT_EQ(le32(bytes, 4), 3U);
    const std::size_t headerLength =
        static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    const std::size_t recordLength =
        static_cast<unsigned char>(bytes[10]) | (static_cast<unsigned char>(bytes[11]) << 8);
    // The leading 1 is the deletion mark, a space in a live record; with the widths 3, 16 and 16 a
    // record takes 36 bytes.
    EXPECT_EQ(recordLength, 1U + 3 + 16 + 16);
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9);  // Windows-1251

    struct FieldBytes {
        const char* name;
        char type;
        int width, decimals;
    };
    const FieldBytes fields[] = {{"STROKA", 'N', 3, 0}, {"BEGIN", 'N', 16, 2}, {"Q", 'N', 16, 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string d = bytes.substr(32 + i * 32, 32);
        EXPECT_EQ(std::string(d.c_str()), fields[i].name);
        EXPECT_EQ(d[11], fields[i].type);
        EXPECT_EQ(d[16], fields[i].width);
        EXPECT_EQ(d[17], fields[i].decimals);
    }
    EXPECT_EQ(headerLength, 32U + 3 * 32 + 1);
    EXPECT_EQ(bytes[32 + 3 * 32], '\r');

    const std::string records = bytes.substr(headerLength, 3 * recordLength);
    const std::string expected = " " + padLeft("10", 3) + padLeft("100.00", 16) + padLeft("-1.00", 16) + " " +
                                 padLeft("20", 3) + padLeft("-1.00", 16) + padLeft("2500.50", 16) + " " +
                                 padLeft("670", 3) + padLeft("0.00", 16) + padLeft("12345678901.99", 16);
    EXPECT_EQ(records, expected);
    EXPECT_EQ(bytes.size(), headerLength + 3 * recordLength + 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes.back()), 0x1A);
}

}  // namespace
}  // namespace pelt::test
