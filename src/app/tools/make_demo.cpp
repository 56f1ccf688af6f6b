// Creates a demo installation that the program can be started in at once, with the outside programs'
// tables at the paths of its vuz.ini.
#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "app/tables/all_report_tables.h"
#include "platform/fs/program_folder.h"
#include "reports/annexes/unused/demo_unused.h"
#include "reports/annual/demo_annual.h"
#include "reports/annual/demo_annual_late.h"
#include "reports/annual/demo_annual_reports.h"
#include "reports/balance/demo_balance.h"
#include "reports/branch/demo_branch_reports.h"
#include "reports/branch/demo_labour.h"
#include "reports/branch/demo_planned_cost.h"
#include "reports/energy/demo_energy.h"
#include "reports/estimate/demo_estimate.h"
#include "reports/payroll/demo_payroll.h"
#include "reports/payroll/execution/demo_execution.h"
#include "reports/payroll/funds/demo_funds.h"
#include "reports/payroll/labour/demo_labour.h"
#include "reports/payroll/working_time/demo_timesheets.h"
#include "reports/self_supporting/demo_self_supporting.h"
#include "reports/self_supporting/demo_statements.h"
#include "reports/tax/demo_invoices.h"
#include "reports/tax/nds_demo.h"
#include "reports/tax/other_tax_demo.h"
#include "reports/treasury/demo_treasury43.h"
#include "reports/treasury/imports/demo_debts.h"
#include "reports/treasury/imports/demo_sources.h"
#include "schema/demo_installation.h"
#include "shell/core/local_time.h"

// Exit codes: 2 for a wrong number of arguments, 1 when a step throws, 0 when the whole demo is
// written. The work is one straight sequence: the installation first, then the source tables of
// the report areas, and at the end the postings that build on the others.
int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "C.UTF-8");
    // The report schema is filled before makeDemoInstallation runs, so that the installation is
    // built with the tables of the subsystems in view.
    pelt::app::registerAllReportTables();
    // The program's own name counts as one, so two arguments make a count of 3.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER STYLE_FILE\n", argv[0]);
        return 2;
    }
    try {
        // May be relative. The vuz.ini path is handed on as given, while the data folder goes
        // through absolute: FOLDER given as demo and started in /work becomes /work/demo/data. The
        // working directory must therefore stay the same until the last writer is done.
        const std::filesystem::path folder = argv[1];
        // Goes first, because the writers below are given the vuz.ini and the data folder inside
        // this installation.
        pelt::schema::makeDemoInstallation(folder, pelt::fs::programFolder(), argv[2]);
        namespace imports = pelt::reports::treasury::imports;
        // Read once, so that a run over New Year's midnight still gives the writers one and the
        // same year.
        const int year = pelt::shell::today().year;
        imports::writeDemoSources(folder / "vuz.ini", year);
        pelt::reports::estimate::writeDemoEstimate(std::filesystem::absolute(folder) / "data",
                                                   folder / "vuz.ini", year);
        pelt::reports::balance::writeDemoBalanceSources(folder / "vuz.ini", year);
        pelt::reports::payroll::writeDemoPayroll(std::filesystem::absolute(folder) / "data",
                                                 folder / "vuz.ini", year);
        imports::addDemoDebtFields(folder / "vuz.ini");
        pelt::reports::payroll::funds::writeDemoFunds(folder / "vuz.ini", year);
        pelt::reports::payroll::labour::writeDemoLabour(folder / "vuz.ini", year);
        pelt::reports::payroll::working_time::writeDemoTimesheets(folder / "vuz.ini", year);
        pelt::reports::payroll::execution::writeDemoExecution(folder / "vuz.ini", year);
        pelt::reports::tax::writeDemoOtherTax(folder / "vuz.ini", year);
        pelt::reports::annual::writeDemoAnnualSources(folder / "vuz.ini", year);
        pelt::reports::annual::writeDemoAnnualReports(std::filesystem::absolute(folder) / "data",
                                                      folder / "vuz.ini", year);
        pelt::reports::annual::writeDemoLateAnnualReports(std::filesystem::absolute(folder) / "data",
                                                          folder / "vuz.ini", year);
        pelt::reports::treasury::writeDemoTreasury(std::filesystem::absolute(folder) / "data",
                                                   folder / "vuz.ini", year);
        pelt::reports::self_supporting::writeDemoStatements(std::filesystem::absolute(folder) / "data",
                                                            folder / "vuz.ini", year);
        pelt::reports::self_supporting::writeDemoSelfSupporting(std::filesystem::absolute(folder) / "data",
                                                                folder / "vuz.ini", year);
        pelt::reports::annexes::unused::writeDemoUnusedAnnexes(std::filesystem::absolute(folder) / "data",
                                                               year);
        pelt::reports::branch::writeDemoLabour(std::filesystem::absolute(folder) / "data",
                                               pelt::fs::programFolder(), year);
        pelt::reports::branch::writeDemoPlannedCost(std::filesystem::absolute(folder) / "data", year);
        pelt::reports::branch::writeDemoBranchReports(std::filesystem::absolute(folder) / "data", year);
        // A further demo set belongs no later than here: the two calls after this one add to
        // accounting tables that earlier writers have made.
        pelt::reports::energy::writeDemoEnergy(std::filesystem::absolute(folder) / "data", folder / "vuz.ini",
                                               year);
        // Last: they add the invoice and VAT postings to the accounting tables the others wrote; the
        // invoices rewrite them in 1251, which holds the Ukrainian letters the VAT postings use.
        pelt::reports::tax::writeDemoInvoices(folder / "vuz.ini", year, pelt::shell::today().month);
        pelt::reports::tax::writeDemoVatPostings(folder / "vuz.ini", year);
        // kDemoAccounts is printed by length, so it needs no closing zero; printf takes that
        // length as an int, hence the cast.
        std::printf("accounting import of the demo: %.*s\n", static_cast<int>(imports::kDemoAccounts.size()),
                    imports::kDemoAccounts.data());
    } catch (const std::exception& e) {
        // The first exception ends the run. What was written up to then stays in the folder, so a
        // failed run leaves a partial demo.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
