/*
 * Writes the debt file of a Form 7 report for the special and the general fund and checks names,
 * records and raw bytes against figures worked out by hand. The two writing tests each build a
 * Form7kmReport, whose constructor fills one table with rows of both funds, and then call write
 * with the same day. The special fund file is read byte by byte through DebtFileBytes, the general
 * one through column. The last test needs no report: it holds the layout's export list against the
 * row book in the program folder.
 */
#include <gtest/gtest.h>

#include "platform/fs/program_folder.h"
#include "reports/treasury/transfer/fund_file.h"
#include "reports/treasury/treasury_form.h"
#include "transfer_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form7kmLayout;
using reports::treasury::transfer::TransferRequest;
using reports::treasury::transfer::writeFundFile;

constexpr std::int64_t kOther = 1011020;
// A DBF header is a 32-byte prefix, 32 bytes for each of the 15 fields and one end byte, here 513.
// A record is the deletion mark, KPK, KEKV and 13 amounts, here 220.
constexpr std::size_t kHeader = 32 + 15 * 32 + 1, kRecord = 1 + 7 + 4 + 13 * 16;

// Two KPKs of the named-column Form 7, the first without a 3240 row, in both funds.
struct Form7kmReport {
    explicit Form7kmReport(const char* day) : db(dir / "kazna.db") {
        // ReportDb makes no table for this form, so it has to be added before the handle is
        // opened.
        db::ensureTable(db.db, reports::treasury::form7km());
        table = std::make_unique<db::Table>(db.table(reports::treasury::form7km()));
        // Both types get the same cells, so a file that mixed the funds would show doubled
        // amounts, 3.00 in place of 1.50.
        for (std::int64_t type : {1, 2})
            ReportDb::add(*table, {{10, 0, {{"begin_d", "1.5"}, {"now_d", "-1"}}, kKpk, day, type, 2},
                                   {20, 0, {{"begin_d", "7"}, {"ne_budget1_k", "50"}}, kKpk, day, type, 2},
                                   {100, 1111, {{"begin_d", "1"}}, kKpk, day, type, 2},
                                   {110, 1111, {{"begin_d", "2"}}, kKpk, day, type, 2},
                                   {20, 0, {{"begin_d", "10"}, {"unfit_k", "3"}}, kOther, day, type, 2},
                                   {20, 0, {{"budget1_k", "2"}}, kOther, day, type, 2},
                                   {550, 3240, {{"begin_d", "2"}}, kOther, day, type, 2},
                                   {600, 5000, {{"begin_d", "4"}}, kOther, day, type, 2},
                                   {630, 0, {{"begin_d", "9"}}, kOther, day, type, 2},  // not exported
                                   {20, 0, {{"begin_d", "9"}}, -1, day, type, 2}});     // all-KPK rows
    }

    // The fund comes from `general` alone: naditp is 3, while the rows are stored with types 1 and
    // 2.
    std::filesystem::path write(bool general, text::Date date) {
        const TransferRequest request{.layout = &form7kmLayout().transfer,
                                      .id = {.ddate = date, .nkpk = kKpk, .naditp = 3, .dm = 1, .mk = 2},
                                      .codeSet = 512,
                                      .stamp = kStamp};
        return *writeFundFile(*table, request, general, (dir.path() / "out").string());
    }

    // The order of the members matters: db opens a file inside dir and table works on db, and
    // destruction runs the other way round.
    TempDir dir;
    ReportDb db;
    std::unique_ptr<db::Table> table;
};

TEST(Form7kmTransferFile, SpecialFundFileBytes) {
    Form7kmReport report("2011-05-31");
    const std::filesystem::path file = report.write(false, {2011, 5, 31});
    EXPECT_EQ(file.filename(), "P7512112.dbf");
    const std::string bytes = readBytes(file);
    ASSERT_EQ(bytes.size(), kHeader + 7 * kRecord + 1);
    const DebtFileBytes written(bytes, kHeader, kRecord);
    written.expectFields({"KPK", "KEKV", "DZALR", "DVID", "DZALK", "DSPIS", "KZALR", "KVID", "KZBD", "KNBD",
                          "KZALK", "KZTON", "KSPIS", "KBDD", "KIND"});
    // Row 10 gives code 0 and row 20 code 1, though both are stored with KEKV 0. Only the second
    // KPK has a 3240 row, and only it gets a record 9999, which stands ahead of 5000.
    const std::vector<std::string> keys = {"10110100",    "10110101",    "10110101111", "10110201",
                                           "10110203240", "10110209999", "10110205000"};
    for (std::size_t n = 0; n < keys.size(); ++n) EXPECT_EQ(written.key(n), keys[n]) << n;
    EXPECT_EQ(written.amount(0, 0), "            1.50");
    EXPECT_EQ(written.amount(0, 1), "            0.00");  // crossed
    EXPECT_EQ(written.amount(1, 0), "            7.00");
    EXPECT_EQ(written.amount(2, 0), "            3.00") << "rows 100 and 110 of one KEKV are one record";
    // An amount that is not filled is 16 blanks, unlike the 0.00 of the crossed cell.
    EXPECT_EQ(written.amount(1, 6), std::string(16, ' ')) << "kzbd is not filled";
    EXPECT_EQ(written.amount(1, 7), std::string(16, ' ')) << "knbd is not filled";
    EXPECT_EQ(written.amount(3, 4), "            2.00");   // both rows 20 of the KPK
    EXPECT_EQ(written.amount(3, 12), "            3.00");  // unfit_k
    EXPECT_EQ(written.amount(5, 0), "           10.00");   // the KPK's rows 10 and 20 only
    EXPECT_EQ(written.amount(5, 6), std::string(16, ' '));
    EXPECT_EQ(written.amount(6, 0), "            4.00");
}

TEST(Form7kmTransferFile, GeneralFundLeavesRow10OutAndNamesTheQuarter) {
    Form7kmReport report("2011-12-31");
    const std::filesystem::path file = report.write(true, {2011, 12, 31});
    // After the fund's prefix come code set 512, year 11 and the quarter: December gives 4, May
    // gave 2.
    EXPECT_EQ(file.filename(), "F7512114.dbf");
    EXPECT_EQ(column(file, "dzalr"),
              (std::vector<std::string>{"1011010/1=7.00", "1011010/1111=3.00", "1011020/1=10.00",
                                        "1011020/3240=2.00", "1011020/9999=10.00", "1011020/5000=4.00"}));
}

// The installed book numbers every exported row and the total line 630, all without gaps.
TEST(Form7kmTransferFile, ExportRowsAreRowsOfTheInstalledBook) {
    db::Container book(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    std::map<std::int64_t, std::int64_t> kekvOfRow;
    for (const db::Record& r : db::Table::stored(book, "zachto").fetch()) {
        const std::int64_t nstr = r["rad7km"].decimal().rescaled(0).mantissa();
        // Number 0 marks a book entry without a row in this form; several entries may have it, so
        // it must not reach the duplicate check.
        if (nstr != 0) {
            EXPECT_TRUE(kekvOfRow.emplace(nstr, r["kekv"].decimal().rescaled(0).mantissa()).second) << nstr;
        }
    }
    std::vector<std::int64_t> numbers;
    // The map yields ascending numbers, so the export list must ascend too and end below 630.
    for (const auto& [nstr, kekv] : kekvOfRow) numbers.push_back(nstr);
    std::vector<std::int64_t> expected = form7kmLayout().transfer.rows;
    expected.push_back(630);
    EXPECT_EQ(numbers, expected);
    // operator[] gives 0 for a missing row as well; only the comparison above speaks about
    // presence.
    EXPECT_EQ(kekvOfRow[10], 0);
    EXPECT_EQ(kekvOfRow[20], 0);
    EXPECT_EQ(kekvOfRow[630], 0);
    EXPECT_EQ(kekvOfRow[560], 3240);
}

}  // namespace
}  // namespace pelt::test
