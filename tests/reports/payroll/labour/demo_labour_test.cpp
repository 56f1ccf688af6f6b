#include "reports/payroll/labour/demo_labour.h"
#include "labour_fixture.h"
#include "reports/payroll/funds/demo_funds.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/monthly_report.h"
#include "reports/payroll/labour/quarterly_report.h"

namespace pelt::reports::payroll::labour {
namespace {

using DemoLabour = test::LabourFixture;

TEST_F(DemoLabour, MarchOfTheDemoGivesItsRowsAndItsMissingEmployee) {
    funds::writeDemoFunds(ini, 2026);
    writeDemoLabour(ini, 2026);
    auto result = runMonthly(db, ini, MonthlyOptions{}, {2026, 3, 1});
    ASSERT_TRUE(std::holds_alternative<MonthlyReport>(result));
    const MonthlyReport& report = std::get<MonthlyReport>(result);
    // Four full-time employees at one share each; pay 3 × 10000 + 3000 and the missing employee's 5000;
    // tax 5940 × 38000 / 33000 taxable = 6840; whole numbers by default.
    ASSERT_EQ(report.rows.size(), 19U);
    EXPECT_EQ(report.rows[0].sumMon, 4);
    EXPECT_EQ(report.rows[1].sumMon, 38);
    EXPECT_EQ(report.rows[1].summe, 114);
    EXPECT_EQ(report.rows[2].sumMon, 7);
    EXPECT_EQ(report.rows[3].sumMon, 4);
    ASSERT_EQ(report.missing.size(), 1U);
    EXPECT_EQ(report.missing[0].tbn, 99);
}

TEST_F(DemoLabour, TheFirstQuarterOfTheDemoGivesTheQuarterlyReport) {
    funds::writeDemoFunds(ini, 2026);
    writeDemoLabour(ini, 2026);
    QuarterlyOptions o;
    o.start = {2026, 1, 1};
    o.startValid = true;
    o.months = 3;
    o.maternity = 99;
    o.decimals = 2;
    auto result = runQuarterly(db, ini, o, {2026, 12, 28});
    ASSERT_TRUE(std::holds_alternative<QuarterlyReport>(result));
    std::map<std::string, db::Record> rows;
    for (const db::Record& r : db::Table(db, trudTable(db)).fetch())
        rows.emplace(std::string(r["rad"].text()), r);
    // Main staff 10, 11 and 13; contract workers 12 and the archived 20, dismissed in May. Salaries 3 × 3
    // × 10000; the contract worker 3 × 3000. March: 10000 each above bound 34, their archived March a full
    // 22 days of 22 with standing accruals at a full rate.
    EXPECT_EQ(rows.at("7020")["sr_kol"].decimal(), 3);
    EXPECT_EQ(rows.at("7040")["sr_kol"].decimal(), 2);
    EXPECT_EQ(rows.at("5020")["summe"].decimal(), 90000);
    EXPECT_EQ(rows.at("7040")["fot"].decimal(), 9);
    EXPECT_EQ(rows.at("6120")["kol"].decimal(), 3);
    EXPECT_EQ(rows.at("6130")["kol"].decimal(), 3);
    EXPECT_EQ(rows.at("3070")["kol"].decimal(), 3);
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
