/*
 * Opens the off-balance breakdown on its own host, which supplies the tables and the BAL_KPK
 * setting and therefore has to exist before the form.
 */
#include "reports/balance/poza_report.h"

#include <stdexcept>

#include "schema/report_schema.h"

namespace pelt::reports::balance {

PozaReport::PozaReport(const BalanceOpening& opening, framework::report::ReportEnv env,
                       framework::report::ReportPlaces places)
    : host_(*schema::reportSchema().find("pbalance"), std::move(places)) {
    try {
        form_ = std::make_unique<PozaForm>(opening, host_.tables(), std::move(env),
                                           host_.settingIsOne("BAL_KPK"));
    } catch (const std::invalid_argument& e) {
        // Turns a programme that is no number into the error for a failed opening; open() stands
        // outside the try, so its exceptions pass unchanged.
        throw framework::report::ReportOpenError(e.what());
    }
    form_->open();
}

}  // namespace pelt::reports::balance
