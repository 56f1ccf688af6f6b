/*
 * Runs writeFundFile on a monthly report held in two funds and checks that each fund gets a file
 * of its own with the right name, records and amounts. Form71Report fills the database and its
 * write method produces a file, which the tests then read by bytes or by column. The last test
 * needs no report and compares the export lists of two layouts with the installed row book.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/fs/program_folder.h"
#include "reports/treasury/transfer/fund_file.h"
#include "reports/treasury/treasury_form.h"
#include "transfer_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form71Layout;
using reports::treasury::form7kd1Layout;
using reports::treasury::TreasuryLayout;
using reports::treasury::transfer::TransferRequest;
using reports::treasury::transfer::writeFundFile;

constexpr std::int64_t kOther = 1011020;
// Eight fields give a header of 289 bytes and a record of 108, so three records and the end mark
// make 614.
constexpr std::size_t kHeader = 32 + 8 * 32 + 1, kRecord = 1 + 7 + 4 + 6 * 16;

// Two KPKs of a monthly report of 31 October 2010 in both funds, with rows that never go out.
struct Form71Report {
    Form71Report() : db(dir / "kazna.db") {
        db::ensureTable(db.db, reports::treasury::form7km_1());
        table = std::make_unique<db::Table>(db.table(reports::treasury::form7km_1()));
        // Type 1 is the general fund and type 2 the special one. Both get the same rows except for
        // f6, which goes to KIND and so tells which fund a file was filled from.
        for (std::int64_t type : {1, 2}) {
            const std::string x = type == 1 ? "1" : "2";
            ReportDb::add(*table,
                          {{10, 0, {{"f1", "99"}}, kKpk, kDay, type, 2},  // the total line
                           {20, 2000, {{"f1", "7"}, {"f2r", "-1"}, {"f4", "55"}}, kKpk, kDay, type, 2},
                           {40, 2200, {{"f1", "9"}}, kKpk, kDay, type, 2},  // not exported
                           {50, 2210, {{"f6", x}}, kKpk, kDay, type, 2},
                           {140, 2800, {{"f5", "1.5"}, {"f4r", "12345.67"}}, kOther, kDay, type, 2},
                           {20, 2000, {{"f1", "9"}}, -1, kDay, type, 2},    // all-KPK rows
                           {20, 2000, {{"f1", "9"}}, kKpk, kDay, type, 1},  // quarterly
                           {20, 2000, {{"f1", "9"}}, kKpk, "2010-09-30", type, 2}});
            // The recipients' report of the same KPK goes out with the own one.
            table->insert({{"datvz", db::DateText{kDay}},
                           {"kpk", kKpk},
                           {"kekv", 2000},
                           {"nstr", 20},
                           {"p_adi_tp", type},
                           {"d_m", 1},
                           {"m_k", 2},
                           {"oderg", true},
                           {"f1", *db::Decimal::parse("2")}});
        }
        // Type 3 belongs to neither file, although it is the naditp that write puts into the
        // request.
        ReportDb::add(*table, {{20, 2000, {{"f1", "9"}}, kKpk, kDay, 3, 2}});
    }

    // The flag general alone picks the fund. The request names kOther and naditp 3, yet the file
    // holds both KPKs of type 1 or 2.
    std::filesystem::path write(bool general, const TreasuryLayout& layout = form71Layout()) {
        const TransferRequest request{
            .layout = &layout.transfer,
            .id = {.ddate = {2010, 10, 31}, .nkpk = kOther, .naditp = 3, .dm = 1, .mk = 2},
            .codeSet = 123,
            .stamp = kStamp};
        return *writeFundFile(*table, request, general, (dir.path() / "out").string());
    }

    static constexpr const char* kDay = "2010-10-31";
    // Members are built in this order: db opens a file inside dir, and table is made from db.
    // Destruction runs backwards, so the table and the database go before the folder.
    TempDir dir;
    ReportDb db;
    std::unique_ptr<db::Table> table;
};

TEST(Form71TransferFile, GeneralFundFileBytes) {
    Form71Report report;
    const std::filesystem::path file = report.write(true);
    // Z1 stands for the general fund and S1 for the special one; then come the code set 123, the
    // year 10 and the 4 of October's quarter.
    EXPECT_EQ(file.filename(), "Z1123104.dbf");
    const std::string bytes = readBytes(file);
    ASSERT_EQ(bytes.size(), kHeader + 3 * kRecord + 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 3);
    const std::vector<std::string> names = {"KPK", "KEKV", "DZALR", "DVID", "KZALR", "KVID", "KBDD", "KIND"};
    const DebtFileBytes written(bytes, kHeader, kRecord);
    written.expectFields(names);
    const std::vector<std::string> keys = {"10110102000", "10110102210", "10110202800"};
    for (std::size_t n = 0; n < keys.size(); ++n) EXPECT_EQ(written.key(n), keys[n]) << n;
    // The own row gives 7 and the recipients' row 2. A quarterly or September row let through
    // would add 9 more.
    EXPECT_EQ(written.amount(0, 0), "            9.00");  // both recipients flags
    EXPECT_EQ(written.amount(0, 1), "            0.00");  // crossed
    EXPECT_EQ(written.amount(1, 5), "            1.00");
    EXPECT_EQ(written.amount(2, 3), "        12345.67");
    EXPECT_EQ(written.amount(2, 4), "            1.50");
    EXPECT_EQ(bytes.back(), '\x1A');
}

TEST(Form71TransferFile, SpecialFundHasItsOwnFile) {
    Form71Report report;
    // The general file has to be written before the special one, so that the last check can show
    // it survived the second run.
    report.write(true);
    const std::filesystem::path file = report.write(false);
    EXPECT_EQ(file.filename(), "S1123104.dbf");
    EXPECT_EQ(column(file, "kind"),
              (std::vector<std::string>{"1011010/2000=0.00", "1011010/2210=2.00", "1011020/2800=0.00"}));
    EXPECT_TRUE(std::filesystem::exists(file.parent_path() / "Z1123104.dbf"));
}

TEST(Form71TransferFile, OlderWindowAlsoWritesTheTotalLine) {
    Form71Report report;
    const std::filesystem::path file = report.write(true, form7kd1Layout());
    EXPECT_EQ(file.filename(), "Z1123104.dbf");
    EXPECT_EQ(column(file, "dzalr"), (std::vector<std::string>{"1011010/0=99.00", "1011010/2000=9.00",
                                                               "1011010/2210=0.00", "1011020/2800=0.00"}));
}

// Every exported row number is a row of the installed book.
TEST(Form71TransferFile, ExportRowsAreRowsOfTheInstalledBook) {
    db::Container book(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    std::set<std::int64_t> rows;
    for (const db::Record& r : db::Table::stored(book, "zachto").fetch()) {
        const std::int64_t nstr = r["rad7km1"].decimal().rescaled(0).mantissa();
        // A code numbered 0 has no row in this form. For the others insert reports false when the
        // number was already seen, so a row number used twice fails.
        if (nstr != 0) {
            EXPECT_TRUE(rows.insert(nstr).second) << nstr;
        }
    }
    EXPECT_TRUE(rows.contains(10));
    for (const TreasuryLayout* form : {&form71Layout(), &form7kd1Layout()})
        for (std::int64_t nstr : form->transfer.rows) EXPECT_TRUE(rows.contains(nstr)) << nstr;
}

}  // namespace
}  // namespace pelt::test
