#include "reports/payroll/labour/demo_labour.h"
#include "labour_fixture.h"
#include "reports/payroll/funds/demo_funds.h"
#include "reports/payroll/labour/monthly_report.h"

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

}  // namespace
}  // namespace pelt::reports::payroll::labour
