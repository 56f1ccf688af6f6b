/*
 * Runs the text-mode statement for February 2026 and checks the rows it adds to trud, the warnings
 * it returns and the month values kept in the ini file. Headcounts for the year to date combine
 * the computed February with a January value typed into the options, while pay and hours for
 * January come from the payroll tables. The rows are appended to those already in trud, so the
 * tests look at both. The language of the warnings follows the jazz field of requisit.
 */
#include "reports/payroll/labour/text_mode/monthly_statement.h"
#include "labour_fixture.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/text_mode/statement_rows.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::accrual;
using test::card;
using test::date;
using test::PayrollRecord;
using test::with;

// Builds a sheet for department 1: the day cells first, then the key fields, then any extra hour
// fields from the last argument.
PayrollRecord sheet(int tbn, unsigned month, test::PayrollRow days,
                    std::initializer_list<std::pair<std::string, dbf::Value>> more = {}) {
    return {with(with(std::move(days),
                      {{"kdo", db::Decimal(1)}, {"tbn", db::Decimal(tbn)}, {"datar", date(2026, month, 1)}}),
                 more)};
}

// February 2026 (160 scheduled hours) after January (176), department 1 of group 1.
struct MonthlyStatement : test::LabourFixture {
    StatementOptions options;

    MonthlyStatement() {
        options.reportDate = {2026, 2, 1};
        options.headcountDecimals = 2;
        // Index 0 is January. With two decimals 1.236 counts as 1.24, so the year's headcount is
        // (1.24 + 1.54) / 2 = 1.39; for the staff it is (0.99 + 1.04) / 2 = 1.015, shown as 1.02.
        options.allMonths[0] = *db::Decimal::parse("1.236");
        options.staffMonths[0] = *db::Decimal::parse("0.99");
        options.allMonths[1] = 9;  // the report month's typed value is not used
        write("stabn", {{card(1, 1, 0, "100")}, {card(1, 2, 1, "50")}});
        write("backup", {{card(1, 3, 0, "100")}});
        write("sotd", {{{{"kdo", db::Decimal(1)}, {"faki", db::Decimal(1)}}}});
        write("snu", {{test::code(6100, "01", "1020", 1)}, {test::code(5000, "", "1030", 0)}});
        write(
            "graf",
            {{with(test::days(2026, 1, "8", "В"),
                   {{"ngraf", db::Decimal(1)}, {"datar", date(2026, 1, 1)}, {"clock", db::Decimal(176)}})},
             {with(test::days(2026, 2, "8", "В"),
                   {{"ngraf", db::Decimal(1)}, {"datar", date(2026, 2, 1)}, {"clock", db::Decimal(160)}})}});
        test::PayrollRow leave = test::days(2026, 2, "8", "В");
        // The leave day is paid but not worked: 160 + 2 + 3 + 1 = 166 paid hours less these 8 give
        // the 158 worked.
        leave[1].second = std::string("О");  // Monday 2 February
        write("tabel",
              {sheet(1, 2, leave,
                     {{"dejur", db::Decimal(2)}, {"clockis", db::Decimal(3)}, {"clor", db::Decimal(1)}}),
               sheet(2, 2, test::days(2026, 2, "8", "В"))});
        // The January sheet is found in atabel, the February ones in tabel, so the year's hours
        // need both tables.
        write("atabel", {sheet(1, 1, test::days(2026, 1, "8", "В"))});
        const auto jan = date(2026, 1, 1), feb = date(2026, 2, 1), mar = date(2026, 3, 1);
        // The 700 belongs to an employee without a card: it counts in row 1020 and causes the
        // warning, but is not part of the taxable 16000. The March 300 lies after the report month
        // and enters neither column.
        write("nak", {{accrual(1, 1, 6100, "10000", feb, feb)},
                      {accrual(1, 1, 6100, "8000", jan, jan)},
                      {accrual(1, 1, 5000, "1500", feb, feb)},
                      {accrual(1, 2, 6100, "4000", feb, feb)},
                      {accrual(9, 9, 6100, "700", feb, feb)},
                      {accrual(1, 1, 6100, "300", mar, mar)}});
        write("bacnak", {{accrual(1, 3, 6100, "2000", feb, feb)}});
        write("requisit", {{{{"jazz", db::Decimal(2)}}}});
        emptyTables({"promzar"});
    }
    std::vector<std::string> trud() {
        std::vector<std::string> out;
        for (const db::Record& r : table(trudTable()).fetch())
            out.push_back(std::string(r["rad"].text()) + " " + r["sum_mon"].decimal().toString() + " " +
                          r["summe"].decimal().toString() + " " + std::string(r["monthi"].text()));
        return out;
    }
};

TEST_F(MonthlyStatement, RowsAreAppendedWithTheMonthAndTheYearToDate) {
    db::Table t = table(trudTable());
    // Rows that were there before the run survive it. The one of razdel 1 takes over the new month
    // name, the one of razdel 4 keeps its "x".
    t.insert({{"rad", "0001"}, {"razdel", 1}, {"monthi", "x"}});
    t.insert({{"rad", "9999"}, {"razdel", 4}, {"monthi", "x"}});
    auto result = runMonthlyStatement(db, ini, options);
    ASSERT_TRUE(std::holds_alternative<StatementResult>(result));
    // Equivalents: (160 + duty 2 + overtime 3 + further 1) / 160 = 1.0375 and the part-timer's 160 × 0.5 /
    // 160: the department's 1.5375 → 1.54, staff 1.04; the year with January's typed 1.24 and 0.99. Pay 10000
    // + 4000 + the archive's 2000 + the missing employee's 700; January's 8000 in the year only. Tax 1500 ×
    // 16700 / 16000 and 1500 × 24700 / 24000. Hours: 166 paid, 158 worked in February, and January's archived
    // 176 in the year.
    const std::string m = "лютий 2026 року";
    const std::vector<std::string> rows = trud();
    ASSERT_EQ(rows.size(), 2 + kStatementRows.size());
    EXPECT_EQ(rows[0], "0001 0.00 0.00 " + m);
    EXPECT_EQ(rows[1], "9999 0.00 0.00 x");
    // Row 1070 is main-place pay alone: 10000 + 2000 = 12.00 thousand, and 20.00 with January's
    // 8000. The part-timer's 4000 and the missing employee's 700 are left out.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.begin() + 9),
              (std::vector<std::string>{"1010 1.54 1.39 " + m, "1020 16.70 24.70 " + m, "1030 1.57 1.54 " + m,
                                        "1040 1.04 1.02 " + m, "1050 166.00 342.00 " + m,
                                        "1060 158.00 334.00 " + m, "1070 12.00 20.00 " + m}));
    const StatementResult& s = std::get<StatementResult>(result);
    EXPECT_EQ(s.warningTitle, "Увага!");
    EXPECT_EQ(
        s.warnings,
        (std::vector<std::string>{"Вiдсутнiй в довiднику працiвникiв: код вiдд. -      9, таб. № -      9"}));
    EXPECT_EQ(rows.back(), "2130 0.00 0.00 " + m);
}

TEST_F(MonthlyStatement, RussianWarningsTypedMonthsAndABadDate) {
    // Overwrites the requisit table of the fixture: jazz 1 gives Russian warnings where 2 gave
    // Ukrainian ones.
    write("requisit", {{{{"jazz", db::Decimal(1)}}}});
    auto result = runMonthlyStatement(db, ini, options);
    ASSERT_TRUE(std::holds_alternative<StatementResult>(result));
    EXPECT_EQ(std::get<StatementResult>(result).warnings,
              (std::vector<std::string>{
                  "Отсутствует в справочнике сотрудников: код отд. -      9, таб. № -      9"}));
    EXPECT_EQ(std::get<StatementResult>(result).warningTitle, "Внимание!");

    // The typed months are loaded into a fresh options object, so the values can only come from
    // the ini file. 1.236 returns as 1.24, and a month that was never typed returns as 0.
    storeStatementMonths(ini, options);
    StatementOptions loaded;
    loadStatementMonths(ini, loaded);
    EXPECT_EQ(loaded.allMonths[0], *db::Decimal::parse("1.24"));
    EXPECT_EQ(loaded.staffMonths[0], *db::Decimal::parse("0.99"));
    EXPECT_EQ(loaded.allMonths[5], 0);

    // Taken after a successful run, so the refused empty date is checked against a filled table.
    const auto before = trud();
    options.reportDate = {};
    EXPECT_TRUE(
        std::holds_alternative<framework::imports::ImportStop>(runMonthlyStatement(db, ini, options)));
    EXPECT_EQ(trud(), before);
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
