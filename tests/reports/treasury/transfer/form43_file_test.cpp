/*
 * Checks three things about Form 4-3: the bytes of the file from writeTransferFile, the sum that
 * writeCashFile takes from a subordinate's table, and the agreement of the installed row book with
 * the export list. Each test puts its rows into a temporary table opened by form43Table and reads
 * the written file back. The last one takes its rows from the installed book, so it depends on
 * that data as well as on the code.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fs/program_folder.h"
#include "reports/treasury/transfer/cash_file.h"
#include "reports/treasury/transfer/transfer_file.h"
#include "reports/treasury/treasury_form.h"
#include "transfer_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form43Layout;
using reports::treasury::transfer::CashSource;
using reports::treasury::transfer::TransferRequest;
using reports::treasury::transfer::writeCashFile;
using reports::treasury::transfer::writeTransferFile;

constexpr std::string_view kJune = "2011-06-30";

db::Table form43Table(ReportDb& db) {
    db::ensureTable(db.db, reports::treasury::form43());
    return db.table(reports::treasury::form43());
}

// The SK file: every KPK of the export rows but code 0, zatvp only from the listed codes' lim, the
// fields the form has no cells for blank, cross marks as 0.
TEST(Form43TransferFile, ByteLayout) {
    TempDir dir;
    ReportDb db(dir / "kazna.db");
    db::Table t = form43Table(db);
    const std::string date(kJune);
    // The two 2240 rows are parts of one line and must meet in a single record: RASX 12.34 comes
    // from the first, FAKT 1, OSTN 2 and PZAL 4 from the second. The limit of 300 is expected as
    // 0.00 in ZATVP because 2240 is not a listed code, while 2120 keeps its 500.
    ReportDb::add(t, {{50, 0, {{"zat", "5"}}, kKpk, date},    // code 0 on an export row
                      {10, 0, {{"zat", "900"}}, kKpk, date},  // not on the list
                      {70, 2120, {{"lim", "500"}, {"zat", "-1"}, {"finans", "3"}}, kKpk, date},
                      {120, 2240, {{"lim", "300"}, {"rasx", "12.34"}, {"ostkr", "-1"}}, kKpk, date},
                      {120, 2240, {{"fakt", "1"}, {"ostn", "2"}, {"pzal", "4"}}, kKpk, date},
                      {70, 2120, {{"lim", "-1"}, {"ostkr", "8"}}, 1011020, date}});

    const TransferRequest request{.layout = &form43Layout().transfer,
                                  .id = {.ddate = {2011, 6, 30}, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1},
                                  .codeSet = 102,
                                  .stamp = kStamp};
    const auto written = writeTransferFile(t, request, (dir.path() / "out").string());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->filename(), "SK102112.dbf");

    constexpr std::size_t kHeader = 32 + 14 * 32 + 1, kRecord = 1 + 7 + 4 + 12 * 16;
    const DebtFileBytes file(readBytes(*written), kHeader, kRecord);
    ASSERT_EQ(file.bytes.size(), kHeader + 3 * kRecord + 1);
    EXPECT_EQ(static_cast<unsigned char>(file.bytes[29]), 0xC9);
    file.expectFields({"KPK", "KEKV", "ZAT", "ZATVP", "OSTN", "PZAL", "OZAL", "NDOCH", "FINANS", "RASX",
                       "KVPZ", "FAKT", "FAKTZ", "OSTK"});

    // Blanks are expected in OZAL, NDOCH, KVPZ and FAKTZ. A field that has a cell but no amount
    // holds 0.00, so blank and zero are not interchangeable.
    const std::string blank(16, ' ');
    auto amount = [](std::string_view text) {
        return std::string(16 - text.size(), ' ') + std::string(text);
    };
    const std::string zero = amount("0.00");
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"10110102120",
         {zero, amount("500.00"), zero, zero, blank, blank, amount("3.00"), zero, blank, zero, blank, zero}},
        {"10110102240",
         {zero, zero, amount("2.00"), amount("4.00"), blank, blank, zero, amount("12.34"), blank,
          amount("1.00"), blank, zero}},
        {"10110202120",
         {zero, zero, zero, zero, blank, blank, zero, zero, blank, zero, blank, amount("8.00")}},
    };
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(file.key(r), expected[r].first) << r;
        for (std::size_t a = 0; a < 12; ++a)
            EXPECT_EQ(file.amount(r, a), expected[r].second[a]) << r << " " << a;
    }
    EXPECT_EQ(file.bytes.back(), '\x1A');
}

// The subordinates' cash file of Form 4-3 sums the cash expenditure of its export rows.
TEST(Form43TransferFile, CashFileSumsCashExpenditure) {
    TempDir dir;
    ReportDb db(dir / "sub.db");
    db::Table t = form43Table(db);
    // Only the 7 of the first row counts: the cross mark adds nothing, finans is not summed, and
    // row 10 would have raised the sum to 14.
    ReportDb::add(t, {{70, 2120, {{"rasx", "7"}, {"finans", "100"}}, 3104040},
                      {70, 2120, {{"rasx", "-1"}}, 3104040},
                      {120, 2240, {{"finans", "50"}}, 3104040},  // no cash expenditure: no record
                      {10, 0, {{"rasx", "7"}}, 3104040}});       // not on the list
    // The source holds a pointer to the table, so t has to live until the cash file is written.
    const CashSource subordinates[] = {{"12345678", &t}};
    framework::report::ReportIdentity id = septemberReport();
    id.nkpk = -1;
    const auto file = dir / "KAS.dbf";
    ASSERT_TRUE(writeCashFile(file, subordinates, id, form43Layout().transfer, kStamp));
    // KPK 3104040 is expected as its first six digits. The single entry also shows that the row
    // without cash expenditure made no record.
    EXPECT_EQ(column(file, "SUM"), std::vector<std::string>{"12345678/310404=7.00"});
}

// The installed row book numbers Form 4-3 so that the roll-up meets the codes in KEKV order and every
// row number of the SK list is carried, the protected codes 2110 and 5000 among them.
TEST(Form43TransferFile, InstalledRowBookReachesEveryExportRow) {
    db::Container report(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    // Rescaling to no decimals makes the mantissa equal to the number itself: 10.00 has the
    // mantissa 1000, after rescaling 10.
    auto whole = [](const db::Value& v) { return v.decimal().rescaled(0).mantissa(); };
    auto rows = db::Table::stored(report, "zachto").fetch({.where = "rad43k <> 0"});
    ASSERT_FALSE(rows.empty());
    std::ranges::sort(rows, {}, [&](const db::Record& row) { return whole(row["rad43k"]); });

    TempDir dir;
    ReportDb db(dir / "kazna.db");
    db::Table t = form43Table(db);
    // Starts below 0 so that the first code, 0, passes. The comparison is strict, so a repeated
    // code fails as well as a falling one.
    std::int64_t previousKekv = -1;
    for (const auto& row : rows) {
        const std::int64_t kekv = whole(row["kekv"]);
        EXPECT_GT(kekv, previousKekv) << whole(row["rad43k"]);
        previousKekv = kekv;
        // With a limit of 1 in every row, ZATVP tells the codes apart: 1.00 for a code that
        // carries the limit, 0.00 for one such as 2111 that is exported without it.
        ReportDb::add(t, {{whole(row["rad43k"]), kekv, {{"lim", "1"}}, kKpk, "2011-06-30"}});
    }
    EXPECT_EQ(whole(rows.front()["rad43k"]), 10);
    EXPECT_EQ(whole(rows.front()["kekv"]), 0);

    const TransferRequest request{.layout = &form43Layout().transfer,
                                  .id = {.ddate = {2011, 6, 30}, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1},
                                  .codeSet = 102,
                                  .stamp = kStamp};
    const auto written = writeTransferFile(t, request, dir.path().string());
    ASSERT_TRUE(written);
    const auto zatvp = column(*written, "ZATVP");
    // The codes are distinct, so each row number on the export list must yield a record of its
    // own, zero amount or not. A listed number absent from the book would lower the count.
    EXPECT_EQ(zatvp.size(), form43Layout().transfer.rows.size());
    for (const char* carried : {"1011010/2110=1.00", "1011010/5000=1.00", "1011010/2111=0.00"})
        EXPECT_EQ(std::ranges::count(zatvp, carried), 1) << carried;
}

}  // namespace
}  // namespace pelt::test
