// The demo's Form 7 of all KPKs and all types: the root's general-fund report of one programme and its
// special-fund report of another add up, on screen and in the print, while the window is open.
#include <gtest/gtest.h>

#include <map>

#include "app/tables/all_report_tables.h"
#include "framework/report/cells.h"
#include "reports/treasury/prints/form_print_rows.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/ui/treasury_report.h"
#include "schema/demo_installation.h"
#include "support/demo_state.h"
#include "support/demo_tree.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

namespace treasury = reports::treasury;
using framework::report::ReportIdentity;

constexpr std::int64_t kResearch = 2201040;
constexpr std::int64_t kSalaries = 2111;

std::map<std::int64_t, std::string> cellsOf(treasury::TreasuryForm& form, const char* cell) {
    std::map<std::int64_t, std::string> out;
    for (const db::Record& r : form.table().fetch(form.condition().toQuery(form.table().decl())))
        out[framework::report::wholeOf(r["nstr"])] = framework::report::amountOf(r[cell]).toString(2);
    return out;
}

TEST(DemoForm7, AllKpkReportOfAllTypesAddsEveryProgrammesFunds) {
    app::registerAllReportTables();
    TempDir dir;
    openDemoInstallation(dir.path());
    const DemoTree tree = enterDemoRoot();
    const auto& root = tree.members.front().link;
    const treasury::TreasuryPlaces places{.reportDb = root.reportDb,
                                          .systemDb = tree.systemDb,
                                          .vuzIni = shell::appState().lcfileini,
                                          .currentOrg = root.key};
    ScopedMessages messages;
    const ReportIdentity quarter{.ddate = {2026, 9, 30}, .nkpk = 0, .naditp = 0, .dm = 1, .mk = 1};
    // Salaries' receivables at the start of the year: 10 in the general fund of the demo programme,
    // 5 in the special fund of the research programme; each report totalled.
    for (const auto& [type, kpk, amount] :
         {std::tuple{1, schema::kDemoProgramme, 10}, std::tuple{2, kResearch, 5}}) {
        ReportIdentity id = quarter;
        id.naditp = type;
        id.nkpk = kpk;
        treasury::TreasuryReport typed(treasury::form7Layout(), id, {}, places);
        typed.open();
        typed.form().insert_list();
        db::Table& t = typed.form().table();
        framework::report::ReportCondition salaries = typed.form().condition();
        salaries.add("kekv", kSalaries);
        t.update(t.fetch(salaries.toQuery(t.decl())).at(0).recno(), {{"f1", db::Decimal(amount)}});
        typed.form().DoSum();
    }

    ReportIdentity all = quarter;
    all.naditp = 3;
    all.nkpk = -1;
    treasury::TreasuryReport report(treasury::form7Layout(), all, {}, places);
    report.open();
    // Row 20 is the expenditure total, 30 code 2000, 40 code 2100, 50 code 2110, 60 code 2111.
    const std::map<std::int64_t, std::string> f1 = cellsOf(report.form(), "f1");
    for (const std::int64_t nstr : {20, 30, 40, 50, 60}) EXPECT_EQ(f1.at(nstr), "15.00") << nstr;
    EXPECT_EQ(f1.at(70), "0.00");  // 2112

    db::Table kpkBook = db::Table::stored(report.reports(), "kpk");
    std::map<std::int64_t, std::string> printed;
    for (const auto& row : treasury::prints::plainPrintRows(treasury::form7Layout(), report.form().table(),
                                                            kpkBook, report.form().identity()))
        printed[row.nstr] = row.amounts.at("f1").toString(2);
    EXPECT_EQ(printed.at(20), "15.00");
    EXPECT_EQ(printed.at(60), "15.00");

    report.form().DoSum();  // the sum button gives the same figures
    EXPECT_EQ(cellsOf(report.form(), "f1"), f1);
    report.finishClosing();
    EXPECT_TRUE(cellsOf(report.form(), "f1").empty()) << "the computed rows leave with the window";
    EXPECT_TRUE(messages->shown.empty());
}

}  // namespace
}  // namespace pelt::test
