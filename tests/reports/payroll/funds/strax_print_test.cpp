/*
 * Prints stored records through the installed layouts and searches the resulting HTML for the
 * period words and for cells in their printed form. The cells are written straight into the
 * record, with no import or totals, so a failure points to the layout or the rendering.
 */
#include "framework/print/print_service.h"
#include "fund_fixture.h"
#include "reports/payroll/funds/strax_report.h"
#include "reports/payroll/funds/straxx_report.h"

namespace pelt::reports::payroll::funds {
namespace {

using StraxPrint = test::FundFixture;

TEST_F(StraxPrint, BothLayoutsPrintTheRecordWithItsPeriodWords) {
    db::Table strax = table(straxTable());
    framework::record_set::RecordSet set(strax);
    const auto q3 = *set.create(2026, 3);
    strax.update(q3, {{"codnalog", "77-15"},
                      {"sum7", test::amt("1234.5")},
                      {"rad29", test::amt("-3")},
                      {"sum35", test::amt("8.25")},
                      {"chis3", test::amt("14")}});
    const auto pages = framework::record_set::renderRecord(strax, set.record(q3), straxDecl().layouts,
                                                           print::programRepFolder());
    // One page comes back per layout, in the order of straxDecl().layouts. The checks after the
    // loop rely on it: sum7 is looked for on the first page and sum35 on the second.
    ASSERT_EQ(pages.size(), 2U);
    for (const auto& page : pages) {
        ASSERT_TRUE(page.ok) << page.error;
        EXPECT_NE(page.html.find("9 місяців 2026"), std::string::npos);
        EXPECT_NE(page.html.find("77-15"), std::string::npos);
    }
    EXPECT_NE(pages[0].html.find("1234.50"), std::string::npos);
    EXPECT_NE(pages[0].html.find("-3.00"), std::string::npos);
    EXPECT_NE(pages[1].html.find("8.25"), std::string::npos);
    // The angle brackets require the number to fill its element, so neither 140 nor 14.00 would
    // pass.
    EXPECT_NE(pages[1].html.find(">14<"), std::string::npos);
}

TEST_F(StraxPrint, TheUnemploymentLayoutPrintsTheRecordWithItsMonthNames) {
    db::Table straxx = table(straxxTable());
    framework::record_set::RecordSet set(straxx);
    // The fourth quarter is worded as the whole year, "рік 2025", and not as a number of months.
    const auto q4 = *set.create(2025, 4);
    straxx.update(q4, {{"mon_2", "Листопад"}, {"rad13", test::amt("100")}, {"f444", test::amt("3")}});
    const auto pages = framework::record_set::renderRecord(straxx, set.record(q4), straxxDecl().layouts,
                                                           print::programRepFolder());
    ASSERT_EQ(pages.size(), 1U);
    ASSERT_TRUE(pages[0].ok) << pages[0].error;
    for (const char* shown : {"рік 2025", "Листопад", "100.00", ">3<"})
        EXPECT_NE(pages[0].html.find(shown), std::string::npos) << shown;
}

}  // namespace
}  // namespace pelt::reports::payroll::funds
