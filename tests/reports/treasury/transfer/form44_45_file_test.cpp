/*
 * Writes the files of Form 4-4 and Form 4-5 from small temporary databases and compares name,
 * size, fields, keys and amounts with fixed expectations. The input mixes rows that belong in the
 * file with rows that must stay out, so a wrong filter shows up in an amount or in the record
 * count. Both tests go through writeTransferFile and differ in the layout they pass, and the
 * second repeats its run for two values of mk.
 */
#include <gtest/gtest.h>

#include "reports/treasury/transfer/transfer_file.h"
#include "reports/treasury/treasury_form.h"
#include "transfer_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form44Layout;
using reports::treasury::form45Layout;
using reports::treasury::transfer::TransferRequest;
using reports::treasury::transfer::writeTransferFile;

// Right-aligns a number to the 16 characters of an amount field, so 900.00 gets ten blanks. The
// text must not be longer than 16, as the unsigned subtraction would wrap.
std::string amount(std::string_view text) { return std::string(16 - text.size(), ' ') + std::string(text); }

// MK: every KPK of the type and date but -1, row 20 under code 9, the approved amount and the receipts
// of a line from its last row while the other cells are summed, the fields without cells 0, cross
// marks 0, rows off the list left out; February is the first quarter.
TEST(Form44TransferFile, ByteLayout) {
    TempDir dir;
    ReportDb db(dir / "kazna.db");
    db::ensureTable(db.db, reports::treasury::form44());
    db::Table t = db.table(reports::treasury::form44());
    const std::string date = "2011-02-28";
    // The two entries for row 20 show both rules: ZAT is 7 and FINANS 60, from the later entry,
    // while OSTN is 2 + 1 = 3. For code 2111, taking in the entry of type 2 or of March would turn
    // RASX 30.00 into 32.00 or 33.00. The 99 in f7 is expected nowhere, since OSTK is filled from
    // f7r.
    ReportDb::add(
        t, {{10, 1, {{"f1", "900"}, {"f2", "3"}, {"f4", "100"}}, kKpk, date},
            {20, 2, {{"f1", "-1"}, {"f2", "2"}, {"f4", "40"}}, kKpk, date},
            {20, 2, {{"f1", "7"}, {"f2", "1"}, {"f4", "60"}}, kKpk, date},
            {70, 2110, {{"f1", "5"}}, kKpk, date},
            {80, 2111, {{"f3", "4"}, {"f5", "30"}, {"f6", "12"}, {"f7r", "-1"}, {"f7", "99"}}, kKpk, date},
            {80, 2111, {{"f5", "1"}}, -1, date},
            {80, 2111, {{"f5", "2"}}, kKpk, date, 2},
            {80, 2111, {{"f5", "3"}}, kKpk, "2011-03-31"},
            {80, 2111, {{"f2", "8"}, {"f7r", "6.5"}}, 1011020, date}});

    const TransferRequest request{
        .layout = &form44Layout().transfer,
        .id = {.ddate = {2011, 2, 28}, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1, .tp = 1},
        .codeSet = 102,
        .stamp = kStamp};
    // KPK, type and date match the request and only m_k differs, so the date alone is not enough
    // to select the rows of a report.
    ReportDb::add(t, {{90, 2112, {{"f5", "50"}}, kKpk, date, 1, 2}});  // a monthly report of that date
    // Neither out nor k is created here, so making both levels is left to the writer.
    const auto written = writeTransferFile(t, request, (dir.path() / "out" / "k").string());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->filename(), "MK102111.dbf");

    const DebtFileBytes file(readBytes(*written), 32 + 14 * 32 + 1, 1 + 7 + 4 + 12 * 16);
    file.expectFields({"KPK", "KEKV", "ZAT", "ZATVP", "OSTN", "PZAL", "OZAL", "NDOCH", "FINANS", "RASX",
                       "KVPZ", "FAKT", "FAKTZ", "OSTK"});
    // Byte 1 of the header holds the year less 1900. 110 means 2010 although the report is of
    // 2011, so the header date is not the report's date.
    EXPECT_EQ(static_cast<unsigned char>(file.bytes[1]), 110);
    EXPECT_EQ(static_cast<unsigned char>(file.bytes[29]), 0xC9);
    ASSERT_EQ(file.bytes.size(), file.headerSize + 4 * file.recordSize + 1);
    // Per record: the key and the twelve amounts in file order.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"10110101",
         {"900.00", "0.00", "3.00", "0.00", "0.00", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00",
          "0.00"}},
        {"10110109",
         {"7.00", "0.00", "3.00", "0.00", "0.00", "0.00", "60.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"10110102111",
         {"0.00", "0.00", "0.00", "4.00", "0.00", "0.00", "0.00", "30.00", "0.00", "12.00", "0.00", "0.00"}},
        {"10110202111",
         {"0.00", "0.00", "8.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "6.50"}},
    };
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(file.record(r)[0], ' ');
        // key() gives KPK and code without the padding between them: 10110109 is KPK 1011010 with
        // code 9.
        EXPECT_EQ(file.key(r), expected[r].first);
        for (std::size_t a = 0; a < 12; ++a)
            EXPECT_EQ(file.amount(r, a), amount(expected[r].second[a])) << r << " " << a;
    }
    EXPECT_EQ(file.bytes.back(), '\x1A');
}

// F of Form 4-5: Form 2's name, no opening balance, the limit only of the listed codes, the actual
// expenditure 0 in a yearly report; rows 10 and 150 are not on the list.
TEST(Form45TransferFile, ByteLayoutAndYearlyActual) {
    // Only SUM_FAK is expected to differ between the two values. Folder and database are new on
    // each pass, as the file name is the same for both.
    for (const std::int64_t mk : {1, 3}) {
        SCOPED_TRACE(mk);
        TempDir dir;
        ReportDb db(dir / "kazna.db");
        db::ensureTable(db.db, reports::treasury::form45());
        db::Table t = db.table(reports::treasury::form45());
        const std::string date = "2011-09-30";
        // Codes 2110 and 2210 both have a limit of 1000, but only 2110 carries it into the file.
        // The sum_ostn of 5 has no field to go to, and the two 2111 entries join into one record.
        ReportDb::add(
            t, {{10, 0, {{"sum_fin", "1"}}, kKpk, date, 1, mk},
                {60, 2110, {{"sum_lim", "1000"}, {"sum_fak", "9"}}, kKpk, date, 1, mk},
                {50, 2111, {{"sum_lim", "70"}, {"sum_ostn", "5"}, {"sum_fak", "4"}}, kKpk, date, 1, mk},
                {50, 2111, {{"sum_zat", "2.5"}, {"sum_kas", "-1"}, {"sum_ostkr", "8"}}, kKpk, date, 1, mk},
                {90, 2210, {{"sum_lim", "1000"}, {"sum_fin", "3"}}, kKpk, date, 1, mk},
                {150, 2270, {{"sum_lim", "11"}}, kKpk, date, 1, mk},
                {640, 9000, {{"sum_kas", "6"}}, -1, date, 1, mk}});
        const TransferRequest request{
            .layout = &form45Layout().transfer,
            .id = {.ddate = {2011, 9, 30}, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = mk},
            .codeSet = 123,
            .stamp = kStamp};
        const auto written = writeTransferFile(t, request, dir.path().string());
        ASSERT_TRUE(written);
        EXPECT_EQ(written->filename(), "F123113.dbf");
        const DebtFileBytes file(readBytes(*written), 32 + 8 * 32 + 1, 1 + 7 + 4 + 6 * 16);
        file.expectFields({"KPK", "KEKV", "SUM_ZAT", "SUM_LIM", "SUM_FIN", "SUM_KAS", "SUM_FAK", "SUM_OSTK"});
        // A header of 289 bytes, three records of 108 and the end mark make 614.
        ASSERT_EQ(file.bytes.size(), file.headerSize + 3 * file.recordSize + 1);
        const std::string fak = mk == 3 ? "0.00" : "4.00";
        const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
            {"10110102110", {"0.00", "1000.00", "0.00", "0.00", mk == 3 ? "0.00" : "9.00", "0.00"}},
            {"10110102111", {"2.50", "0.00", "0.00", "0.00", fak, "8.00"}},
            {"10110102210", {"0.00", "0.00", "3.00", "0.00", "0.00", "0.00"}},
        };
        // Records follow the code and not the row number: 2110 of row 60 comes before 2111 of row
        // 50.
        for (std::size_t r = 0; r < expected.size(); ++r) {
            EXPECT_EQ(file.key(r), expected[r].first);
            for (std::size_t a = 0; a < 6; ++a)
                EXPECT_EQ(file.amount(r, a), amount(expected[r].second[a])) << r << " " << a;
        }
    }
}

}  // namespace
}  // namespace pelt::test
