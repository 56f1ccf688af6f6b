/*
 * Runs writeFundFile for Form 7 on two KPKs stored in both funds and checks the special and the
 * general file, whose records differ. A total record with code 9999 is expected right behind code
 * 3240, and its amounts can be traced to the input rows. Form7Report holds the database and writes
 * one file per call of write, so a test can repeat a run or put both funds side by side. The last
 * test compares the export list with the installed row book and needs no report.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/fs/program_folder.h"
#include "reports/treasury/transfer/fund_file.h"
#include "reports/treasury/treasury_form.h"
#include "transfer_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form7Layout;
using reports::treasury::transfer::TransferRequest;
using reports::treasury::transfer::writeFundFile;

constexpr std::int64_t kOther = 1011020;
// Fifteen fields give a header of 513 bytes and a record of 220, so seven records and the end mark
// make 2054.
constexpr std::size_t kHeader = 32 + 15 * 32 + 1, kRecord = 1 + 7 + 4 + 13 * 16;

// Two KPKs of one date, the first without a 3240 row, in both funds, with rows that never go out.
struct Form7Report {
    Form7Report() : db(dir / "kazna.db") {
        db::ensureTable(db.db, reports::treasury::form7kd());
        table = std::make_unique<db::Table>(db.table(reports::treasury::form7kd()));
        for (std::int64_t type : {1, 2}) {
            const std::string x = type == 1 ? "1" : "2";
            // Rows 10 and 20 both have KEKV 0. They stay apart in the file because row 20 goes out
            // with code 1 while row 10 keeps 0.
            ReportDb::add(*table, {{20, 0, {{"f1", "7"}}, kKpk, kDay, type, 2},
                                   {100, 2210, {{"f1", "1"}}, kKpk, kDay, type, 2},
                                   {10, 0, {{"f1", "1.5"}, {"f2r", "-1"}}, kOther, kDay, type, 2},
                                   {20, 0, {{"f1", "10"}, {"ff2", "3"}, {"f14", x}}, kOther, kDay, type, 2},
                                   {20, 0, {{"f1", "5"}, {"f9r", "1234.56"}}, kOther, kDay, type, 2},
                                   {560, 3240, {{"f1", "2"}}, kOther, kDay, type, 2},
                                   {300, 5000, {{"f1", "4"}}, kOther, kDay, type, 2},
                                   {570, 4000, {{"f1", "9"}}, kOther, kDay, type, 2},  // not exported
                                   {15, 0, {{"f1", "9"}}, kOther, kDay, type, 2},      // not exported
                                   {20, 0, {{"f1", "9"}}, -1, kDay, type, 2},          // all-KPK rows
                                   {20, 0, {{"f1", "9"}}, kOther, kDay, type, 1},      // a quarterly report
                                   {20, 0, {{"f1", "9"}}, kOther, "2011-04-30", type, 2}});
        }
        // If either fund took in this type 3 row, DZALR of code 1 would be 24.00 instead of 15.00.
        ReportDb::add(*table, {{20, 0, {{"f1", "9"}}, kOther, kDay, 3, 2}});
    }

    // Neither nkpk nor naditp of the request narrows the file: it names one KPK and type 5, while
    // both KPKs go out for the fund chosen by general.
    std::filesystem::path write(bool general) {
        const TransferRequest request{
            .layout = &form7Layout().transfer,
            .id = {.ddate = {2011, 5, 31}, .nkpk = kKpk, .naditp = 5, .dm = 1, .mk = 2},
            .codeSet = 512,
            .stamp = kStamp};
        return *writeFundFile(*table, request, general, (dir.path() / "out").string());
    }

    static constexpr const char* kDay = "2011-05-31";
    // The database file lies in dir, so dir has to be declared first. It is then also destroyed
    // last, after table and db.
    TempDir dir;
    ReportDb db;
    std::unique_ptr<db::Table> table;
};

TEST(Form7TransferFile, SpecialFundFileBytes) {
    Form7Report report;
    const std::filesystem::path file = report.write(false);
    EXPECT_EQ(file.filename(), "P7512112.dbf");
    const std::string bytes = readBytes(file);
    ASSERT_EQ(bytes.size(), kHeader + 7 * kRecord + 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 7);
    const std::vector<std::string> names = {"KPK",   "KEKV",  "DZALR", "DVID", "DZALK",
                                            "DSPIS", "KZALR", "KVID",  "KZBD", "KNBD",
                                            "KZALK", "KZTON", "KSPIS", "KBDD", "KIND"};
    const DebtFileBytes written(bytes, kHeader, kRecord);
    written.expectFields(names);
    // KPK and KEKV of each record: the first KPK has no 3240 row, so no total; the second's total
    // follows its 3240 record and holds rows 10 and 20 only, the 5000 row after it.
    const std::vector<std::string> keys = {"10110101",    "10110102210", "10110200",   "10110201",
                                           "10110203240", "10110209999", "10110205000"};
    for (std::size_t n = 0; n < keys.size(); ++n) EXPECT_EQ(written.key(n), keys[n]) << n;
    EXPECT_EQ(written.amount(0, 0), "            7.00");
    EXPECT_EQ(written.amount(2, 0), "            1.50");
    EXPECT_EQ(written.amount(2, 1), "            0.00");   // crossed
    EXPECT_EQ(written.amount(3, 0), "           15.00");   // both rows 20 of the KPK
    EXPECT_EQ(written.amount(3, 6), "         1234.56");   // f9r
    EXPECT_EQ(written.amount(3, 12), "            2.00");  // f14
    // Row 10 gives 1.50 and row 20 gives 15.00. The 2.00 of code 3240 and the 4.00 of code 5000
    // are not part of the total.
    EXPECT_EQ(written.amount(5, 0), "           16.50");
    EXPECT_EQ(written.amount(5, 5), "            3.00");
    EXPECT_EQ(written.amount(6, 0), "            4.00");
    EXPECT_EQ(written.record(6)[0], ' ');
    EXPECT_EQ(bytes.back(), '\x1A');
}

TEST(Form7TransferFile, GeneralFundLeavesRow10OutAndItsTotalRepeatsRow20) {
    Form7Report report;
    const std::filesystem::path file = report.write(true);
    EXPECT_EQ(file.filename(), "F7512112.dbf");
    // Without row 10 there are six records instead of the special file's seven, and the total
    // falls from 16.50 to 15.00. The KPK without a 3240 row has no total here either.
    EXPECT_EQ(column(file, "dzalr"),
              (std::vector<std::string>{"1011010/1=7.00", "1011010/2210=1.00", "1011020/1=15.00",
                                        "1011020/3240=2.00", "1011020/9999=15.00", "1011020/5000=4.00"}));
    EXPECT_EQ(column(file, "kind"),
              (std::vector<std::string>{"1011010/1=0.00", "1011010/2210=0.00", "1011020/1=1.00",
                                        "1011020/3240=0.00", "1011020/9999=1.00", "1011020/5000=0.00"}));
    // A second run of the fund replaces its file; the other fund has its own.
    report.write(true);
    report.write(false);
    // Appending instead of replacing would have given twelve entries.
    EXPECT_EQ(column(file, "dzalr").size(), 6U);
    EXPECT_TRUE(std::filesystem::exists(file.parent_path() / "P7512112.dbf"));
}

TEST(Form7TransferFile, NameTakesTheQuarterAndAnEmptyFolderWritesNothing) {
    Form7Report report;
    // No row has this date, so the file is still created but holds no records. December supplies
    // the 4 at the end of the name.
    const TransferRequest request{.layout = &form7Layout().transfer,
                                  .id = {.ddate = {2011, 12, 31}, .nkpk = -1, .naditp = 1, .dm = 1, .mk = 3},
                                  .codeSet = 512};
    const auto file = writeFundFile(*report.table, request, true, report.dir.path().string());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename(), "F7512114.dbf");
    EXPECT_TRUE(column(*file, "dzalr").empty());
    // A folder name of blanks counts as empty, and the returned optional holds no path.
    EXPECT_FALSE(writeFundFile(*report.table, request, false, "  "));
}

// Every exported row number is a row of the installed book, 3240 the last of them.
TEST(Form7TransferFile, ExportRowsAreRowsOfTheInstalledBook) {
    db::Container book(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    std::map<std::int64_t, std::int64_t> kekvOfRow;
    for (const db::Record& r : db::Table::stored(book, "zachto").fetch()) {
        const std::int64_t nstr = r["rad7k"].decimal().rescaled(0).mantissa();
        if (nstr != 0) {
            // emplace keeps the first entry and reports false for a row number already present, so
            // two codes sharing a row fail here.
            EXPECT_TRUE(kekvOfRow.emplace(nstr, r["kekv"].decimal().rescaled(0).mantissa()).second);
        }
    }
    // This check has to stay ahead of the lookups below. There operator[] inserts a missing row
    // with code 0, the very value that rows 10 and 20 are compared with.
    for (std::int64_t nstr : form7Layout().transfer.rows) EXPECT_TRUE(kekvOfRow.contains(nstr)) << nstr;
    EXPECT_EQ(kekvOfRow[560], 3240);
    EXPECT_EQ(kekvOfRow[10], 0);
    EXPECT_EQ(kekvOfRow[20], 0);
}

}  // namespace
}  // namespace pelt::test
