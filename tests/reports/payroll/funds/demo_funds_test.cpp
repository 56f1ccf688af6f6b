/*
 * Takes two quarterly reports through their whole path on a demo installation in a temporary
 * folder: demo tables are written, settings are read from the ini file, the imports fill the
 * records, and the totals are computed and compared as text. The strax part needs both quarters,
 * because the second one carries over figures that the first must already hold. The straxx part
 * creates a second-quarter record alone. The steps share one report database and the paths in the
 * application state, so their order matters.
 */
#include "reports/payroll/funds/demo_funds.h"
#include "app/tables/all_report_tables.h"
#include "fund_fixture.h"
#include "reports/payroll/funds/strax_import.h"
#include "reports/payroll/funds/strax_report.h"
#include "reports/payroll/funds/straxx_import.h"
#include "reports/payroll/funds/straxx_report.h"
#include "schema/report_schema.h"
#include "support/demo_state.h"

namespace pelt::reports::payroll::funds {
namespace {

using Cells = std::vector<std::pair<const char*, const char*>>;

void expect(const db::Table& t, std::int64_t recno, const Cells& cells) {
    for (const auto& [field, value] : cells) EXPECT_EQ(test::cellOf(t, recno, field), value) << field;
}

// The demo's payroll tables give the second quarter its cells; the first quarter's totals carry over.
TEST(DemoFunds, BothReportsOfTheFirstHalfImportFromTheDemoTables) {
    app::registerAllReportTables();
    test::TempDir dir;
    test::openDemoInstallation(dir.path());
    const auto& state = shell::appState();
    // Comes before both imports, which get the same ini file and find the payroll tables through
    // it. The year has to match the quarters created below, because postings outside a report's
    // quarter do not count.
    writeDemoFunds(state.lcfileini, 2026);
    db::Container reports(shell::reportDatabaseOf(state.DB_R_PATH));

    db::Table strax(reports, *schema::reportSchema().find("strax"));
    framework::record_set::RecordSet accident(strax);
    const auto settings = framework::params::loadIniSection(straxSettings(), state.lcfileini);
    const auto q1 = *accident.create(2026, 1);
    const auto q2 = *accident.create(2026, 2);
    for (auto recno : {q1, q2}) ASSERT_FALSE(importStrax(strax, recno, settings, state.lcfileini).stop);
    // The order of these two calls matters. The import leaves rad3 for total() to compute, and the
    // second quarter's rad2 is the first quarter's finished rad4: 0.8 % of 359000 is 2872.
    // Totalling q2 first would carry over an unfinished figure.
    accident.total(q1, straxDecl());
    // By hand, rad14 is 940 + 5872 + 2500 = 9312 and rad28 is 4864 + 2500 = 7364. That leaves 1948
    // in rad29: the 940 from the start of the year plus June's 1008, which is not yet paid.
    accident.total(q2, straxDecl());
    // Payroll 120000, 118000, 121000, 125000, 124000, 126000 at 0.8 %; each month's contributions are
    // paid the month after; 940 owed at the start of the year; 2500 of sick benefit paid and refunded.
    expect(strax, q2, {{"sum1", "120000.00"},
                       {"sum4", "125000.00"},
                       {"sum6", "126000.00"},
                       {"sum_all_1", "359000.00"},
                       {"vsum_all_1", "734000.00"},
                       {"rad1", "940.00"},
                       {"rad2", "2872.00"},
                       {"rad3", "3000.00"},
                       {"rad4", "5872.00"},
                       {"rad11", "2500.00"},
                       {"rad18_2", "2500.00"},
                       {"rad19", "2500.00"},
                       {"rad20", "1904.00"},
                       {"rad21", "2960.00"},
                       {"rad22", "4864.00"},
                       {"rad14", "9312.00"},
                       {"rad28", "7364.00"},
                       {"rad29", "1948.00"},
                       {"vnes2", "1948.00"},
                       {"fakt", "10.00"},
                       {"sum32", "2500.00"},
                       {"sum38", "2500.00"},
                       {"p12", "0.80"}});

    db::Table straxx(reports, *schema::reportSchema().find("straxx"));
    framework::record_set::RecordSet unemployment(straxx);
    const auto values = framework::params::loadIniSection(straxxSettings(), state.lcfileini);
    const auto u2 = *unemployment.create(2026, 2);
    ASSERT_FALSE(importStraxx(straxx, u2, values, state.lcfileini).stop);
    EXPECT_EQ(unemployment.total(u2, straxxDecl()), "");  // rows 22 to 26 empty: row 25 takes row 21
    // srn and ssn work out as 1.6 % and 0.6 % of the first quarter's payroll of 359000: 5744 and
    // 2154. rp2 is 1.6 % of April's 125000, paid in May, and sp3 is 0.6 % of May's 124000, paid in
    // June.
    expect(straxx, u2,
           {{"rsum4", "125000.00"},
            {"ssum6", "126000.00"},
            {"srn", "5744.00"},
            {"ssn", "2154.00"},
            {"rn1", "2000.00"},
            {"mon1", "Квітень"},
            {"rp2", "2000.00"},
            {"sp3", "744.00"},
            {"mon_3", "Червень"},
            {"rad9", "0.00"},
            {"rad13", "9888.00"},
            {"rad14", "9888.00"},
            {"rad1", "1880.00"},
            {"rtd4", "4200.00"},
            {"rtd5", "3900.00"},
            {"f22", "2.00"},
            {"f222", "1.00"},
            {"s2", "2.00"}});
}

}  // namespace
}  // namespace pelt::reports::payroll::funds
