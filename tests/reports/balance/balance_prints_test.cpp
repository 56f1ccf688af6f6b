/*
 * Tests the print jobs made from a balance form: which layout is chosen, which rows and amounts
 * reach the job's tables, and in what order. The rows are stored first, then a form is opened and
 * handed to the job builders. Fields are looked up by name, because a print row is a plain list of
 * variants matched to the table's field list by position. Several jobs are also rendered, which
 * shows that the layout accepts the data.
 */
#include <gtest/gtest.h>

#include <variant>

#include "balance_fixture.h"
#include "framework/print/print_service.h"
#include "reports/balance/balance_prints.h"

namespace pelt::test {
namespace {

using namespace reports::balance;

// Position of a field in the rows of the table. An unknown name fails the test but still returns
// 0, so the caller goes on with the first column and may fail again there.
std::size_t fieldAt(const print::PrintTable& table, std::string_view name) {
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].name == name) return i;
    ADD_FAILURE() << "no field " << name;
    return 0;
}

// Throws if the row does not exist or the field holds something other than a decimal, so a changed
// field type does not pass unnoticed.
db::Decimal decimalAt(const print::PrintTable& table, std::size_t row, std::string_view field) {
    return std::get<db::Decimal>(table.rows.at(row).at(fieldAt(table, field)));
}

struct PrintedBalance : BalanceDb {
    PrintedBalance() {
        const std::string assets = group(0, "Активи"), off = group(4, "Позабалансові рахунки");
        // The numbers are stored out of order on purpose, and each closing amount is the row
        // number plus .25, so an amount found in a print tells which row it came from. Row 480
        // itself still belongs to the assets, the numbers above it to the off-balance group.
        for (const int n : {480, 10, 490, 571, 572, 690, 750, 770}) {
            const std::string amount = std::to_string(n) + ".25";
            reportRow(bookRow(n, "", 1, false, n > 480 ? off : assets), n, "1", amount.c_str());
        }
        reportRow(bookRow(20), 20, "2", "2");  // no group: not printed
    }
};

TEST(BalancePrintsTest, TheBudgetBalanceStopsAt480AndTheSheetTakesTheOffBalanceClosingValues) {
    PrintedBalance db;
    auto form = db.form();
    const print::PrintJob job = balancePrintJob(*form);
    EXPECT_EQ(job.layout, "balance");
    const print::PrintTable& rows = job.tables.at(0);
    // Rows 10 and 480 are left, sorted by number: row 20 has no group, and the others lie above
    // 480.
    ASSERT_EQ(rows.rows.size(), 2U);
    EXPECT_EQ(std::get<std::int32_t>(rows.rows[0][fieldAt(rows, "nstr")]), 10);
    EXPECT_EQ(std::get<std::int32_t>(rows.rows[1][fieldAt(rows, "nstr")]), 480);
    EXPECT_EQ(balancePrintJob(*form, "balanceM").layout, "balanceM");

    const print::PrintTable bbb = sheetTable(*form);
    ASSERT_EQ(bbb.fields.size(), 31U);
    // The fields do not simply follow the row numbers: r640 stands before r630.
    EXPECT_EQ(bbb.fields[16].name, "r640");
    EXPECT_EQ(bbb.fields[17].name, "r630");
    EXPECT_EQ(decimalAt(bbb, 0, "r490"), money("490.25"));
    EXPECT_EQ(decimalAt(bbb, 0, "r571"), money("571.25"));
    EXPECT_EQ(decimalAt(bbb, 0, "r572"), money("572.25"));
    EXPECT_EQ(decimalAt(bbb, 0, "r770"), money("770.25"));
    // Rows 690 and 750 are stored with 690.25 and 750.25, yet the sheet leaves their fields at 0.
    // Field r500 is 0 for another reason: there is no such row.
    EXPECT_EQ(decimalAt(bbb, 0, "r690"), money("0"));
    EXPECT_EQ(decimalAt(bbb, 0, "r750"), money("0"));
    EXPECT_EQ(decimalAt(bbb, 0, "r500"), money("0"));

    struct Shown {
        print::PrintJob job;
        const char* text;
    };
    // Each text can come only from the right content: 480.25 from the last balance row, 571.25
    // from the off-balance rows.
    for (const Shown& printed : {Shown{job, "480.25"}, Shown{sheetPrintJob(*form), "571.25"},
                                 Shown{balancePrintJob(*form, "balanceM"), "БАЛАНС"}}) {
        const auto result = print::renderPrint(printed.job, print::programRepFolder());
        ASSERT_TRUE(result.ok) << printed.job.layout << ": " << result.error;
        EXPECT_NE(result.html.find(printed.text), std::string::npos) << printed.job.layout;
    }
}

TEST(BalancePrintsTest, TheLaunchersPrintTakesTheBreakdownOfTheDateAndKpk) {
    PrintedBalance db;
    db::Table pbalance = BalanceTablesAt::table(db.reports, "pbalance");
    // Stores one breakdown line of kind 1. Date and kpk vary, as they decide whether the print
    // takes the line.
    const auto line = [&](std::int64_t nstr, const char* date, std::int64_t kpk, const char* f4r) {
        pbalance.insert({{"nstr", nstr},
                         {"cname", "Рахунок"},
                         {"datvz", db::DateText{date}},
                         {"kpk", kpk},
                         {"p_adi_tp", 1},
                         {"f4r", money(f4r)}});
    };
    line(20, "2026-12-31", -1, "5");
    line(10, "2026-12-31", -1, "-1");
    line(90, "2025-12-31", -1, "1");  // another report: only its number counts, for nMax
    line(30, "2026-12-31", 2201010, "7");
    const LauncherPrint printed = do_rep_bal(*db.form(), pbalance);
    EXPECT_EQ(printed.balance.layout, "balance");
    EXPECT_EQ(printed.breakdown.layout, "obor13_22");
    EXPECT_FALSE(printed.breakdownEmpty);
    const print::PrintTable& rows = printed.breakdown.tables.at(0);
    ASSERT_EQ(rows.rows.size(), 2U);
    EXPECT_EQ(std::get<std::int32_t>(rows.rows[0][fieldAt(rows, "nstr")]), 10);
    EXPECT_EQ(decimalAt(rows, 0, "f4r"), money("-1"));
    EXPECT_EQ(std::get<std::int32_t>(rows.rows[1][fieldAt(rows, "nMax")]), 90);
    // The breakdown names the report's own month, December, not the day after as the balance title
    // does. The year is padded on the left to ten characters.
    EXPECT_EQ(std::get<std::string>(rows.rows[1][fieldAt(rows, "MyMonth")]), "Грудня");
    EXPECT_EQ(std::get<std::string>(rows.rows[1][fieldAt(rows, "MyYear")]), "      2026");
    const auto rendered = print::renderPrint(printed.breakdown, print::programRepFolder());
    ASSERT_TRUE(rendered.ok) << rendered.error;
    // No breakdown line has this amount. It is the closing value of off-balance row 572, so the
    // breakdown also carries values from the balance.
    EXPECT_NE(rendered.html.find("572.25"), std::string::npos);

    // One day earlier the launcher picks the other balance layout, and no breakdown line has that
    // date.
    const LauncherPrint other = do_rep_bal(*db.form("", 1, {2026, 12, 30}), pbalance);
    EXPECT_EQ(other.balance.layout, "balanceM");
    EXPECT_TRUE(other.breakdownEmpty);
}

TEST(BalancePrintsTest, TheSelfSupportingBalancePrintsEveryRow) {
    BalanceDb db;
    const std::string g = db.group(0, "Активи");
    db.reportRow(db.bookRow(10, "", 2, false, g), 10, "1", "1", -9, "2026-12-31", 2);
    db.reportRow(db.bookRow(900, "", 2, false, g), 900, "1", "1", -9, "2026-12-31", 2);
    const print::PrintJob job = balancePrintJob(*db.form("", 2));
    EXPECT_EQ(job.layout, "balance_2");
    // Row 900 is printed too, as the limit of 480 holds only for the budget balance.
    EXPECT_EQ(job.tables.at(0).rows.size(), 2U);
    const print::PrintTable& title = job.tables.at(1);
    EXPECT_EQ(std::get<std::string>(title.rows[0][fieldAt(title, "MyDay")]), "1");  // the day after
    EXPECT_EQ(std::get<std::int32_t>(title.rows[0][fieldAt(title, "m")]), 1);
    EXPECT_TRUE(print::renderPrint(job, print::programRepFolder()).ok);
}

TEST(BalancePrintsTest, ListingsLeaveEmptyRowsOutOnRequest) {
    BalanceDb db;
    const std::string g = db.group(0, "Активи");
    const std::string k10 = db.bookRow(10, "", 1, false, g), k20 = db.bookRow(20, "", 1, false, g);
    SubordinateBalance sub{
        .org = {.key = "K", .name = "Школа №1", .folder = {}, .reportDb = {}, .zamK = false},
        .books = BalanceBooks::read(db.book, &db.groups),
        .rows = {}};
    db.reportRow(k20, 20, "5", "6");
    db.reportRow(k10, 10, "-1", "0");
    // Fetched before the rows with programme codes are added below, so the subordinate has just
    // these two.
    sub.rows = db.balance.fetch();
    auto form = db.form();
    const auto all = subordinatesListingJob(*form, {sub}, "Бюджет", true);
    ASSERT_EQ(all.tables.at(0).rows.size(), 2U);
    EXPECT_EQ(std::get<std::string>(all.tables[0].rows[0][2]), "Школа №1");
    // The row with -1 and 0 counts as empty here and is dropped, which leaves the one with 5 and
    // 6.
    EXPECT_EQ(subordinatesListingJob(*form, {sub}, "Бюджет", false).tables.at(0).rows.size(), 1U);
    EXPECT_TRUE(print::renderPrint(all, print::programRepFolder()).ok);

    db::Table kpk = BalanceTablesAt::table(db.reports, "kpk");
    kpk.insert({{"kpk", 2201010}, {"ckpk", "Освіта"}});
    db.reportRow(k10, 10, "3", "3", 2201010);
    db.reportRow(k20, 20, "-1", "0", 2201010);  // -1 is no empty amount here
    db.reportRow(k20, 20, "0", "0", 2201010);
    db.reportRow(k20, 20, "4", "4", 9999999);  // not in the book
    const auto byKpk = kpkListingJob(*form, kpk, "Бюджет", false);
    // Left are the row with 3 and 3 and the one with -1 and 0. The row of zeros is empty, 9999999
    // is not in the kpk table, and the two rows stored earlier without a programme code do not
    // belong to the listing.
    ASSERT_EQ(byKpk.tables.at(0).rows.size(), 2U);
    EXPECT_EQ(std::get<std::string>(byKpk.tables[0].rows[0][2]), "2201010 Освіта");
}

}  // namespace
}  // namespace pelt::test
