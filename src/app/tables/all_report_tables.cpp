/*
 * Fills the schema that schema::reportSchema() hands out, subsystem by subsystem, and does so once
 * per process however often it is asked. Each subsystem supplies its own add function, called here
 * in a fixed order. A program calls this before it uses the schema, as make_demo and make_template
 * do at the start of main.
 */
#include "app/tables/all_report_tables.h"

#include "framework/rules/rule_tables.h"
#include "reports/annexes/annex_tables.h"
#include "reports/annual/annual_tables.h"
#include "reports/balance/balance_tables.h"
#include "reports/estimate/request_tables.h"
#include "reports/payroll/execution/execution_tables.h"
#include "reports/payroll/funds/fund_tables.h"
#include "reports/payroll/pension/pen_tables.h"
#include "reports/payroll/working_time/work_time_tables.h"
#include "reports/self_supporting/self_supporting_tables.h"
#include "reports/tax/annex5_tables.h"
#include "reports/tax/bol.h"
#include "reports/tax/nds_tables.h"
#include "reports/tax/ndsf.h"
#include "reports/tax/prkp.h"
#include "reports/tax/invoice_register_tables.h"
#include "reports/treasury/treasury_tables.h"
#include "schema/report_schema.h"

namespace pelt::app {

void registerAllReportTables() {
    // The initialiser of a local static runs on the first call alone; a second thread arriving
    // meanwhile waits for it. An add function that throws leaves the static unset, so the next
    // call starts again from the first one.
    static const bool registered = [] {
        framework::rules::addRuleTables(schema::reportSchema());
        reports::treasury::addTreasuryTables(schema::reportSchema());
        reports::estimate::addRequestTables(schema::reportSchema());
        reports::annexes::addAnnexTables(schema::reportSchema());
        reports::annual::addAnnualTables(schema::reportSchema());
        reports::balance::addBalanceTables(schema::reportSchema());
        reports::self_supporting::addSelfSupportingTables(schema::reportSchema());
        reports::payroll::funds::addFundTables(schema::reportSchema());
        reports::tax::addNdsTables(schema::reportSchema());
        reports::tax::addPrkpTables(schema::reportSchema());
        reports::tax::addNdsfTables(schema::reportSchema());
        reports::tax::addBolTables(schema::reportSchema());
        reports::tax::addAnnex5Tables(schema::reportSchema());
        reports::tax::addInvoiceRegisterTables(schema::reportSchema());
        reports::payroll::execution::addExecutionTables(schema::reportSchema());
        reports::payroll::working_time::addWorkingTimeTables(schema::reportSchema());
        reports::payroll::pension::addPensionTables(schema::reportSchema());
        // The value carries nothing; a static needs an initialiser, and this one exists for its
        // side effects.
        return true;
    }();
    (void)registered;
}

}  // namespace pelt::app
