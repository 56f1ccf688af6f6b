/*
 * Builds the check window of a report form over a second connection to the same database file. The
 * setup only borrows `reports` as a raw pointer, so its owner must outlive the window.
 */
#include "app/check_setup.h"

#include <memory>

#include <QObject>

#include "framework/report/report_form.h"
#include "framework/rules/rule_base.h"
#include "framework/rules/ui/report_check_link.h"
#include "platform/db/container.h"
#include "shell/core/app_state.h"

namespace pelt::app {

framework::rules::CheckWindowSetup currentCheckSetup(db::Container* reports) {
    const auto& state = shell::appState();
    const auto f4Mat = state.settingText("F4_MAT");
    // Rescaling to 0 before taking the mantissa gives the whole number: 2.00 has mantissa 200 at
    // two decimals and 2 at none.
    return {.reports = reports,
            .ruleDb = framework::rules::ruleDatabase(state.lcfileini, state.DB_R_PATH, state.MAIN_DB_PATH),
            .budget = {.gOrMBud = static_cast<int>(state.settingNumber("G_OR_M_BUD").rescaled(0).mantissa()),
                       .f4MatZero = f4Mat == "0" || f4Mat.empty()},
            .codeSet = state.settingNumber("CODE_SET").rescaled(0).mantissa(),
            .curDate = state.settingDate("CUR_DATE")};
}

framework::rules::CheckReportsWindow* checkWindowFor(const framework::report::ReportForm& form,
                                                     bool runAtOnce) {
    auto reports = std::make_shared<db::Container>(form.table().container().path());
    const auto reportCheck = framework::rules::reportFormCheck(form, runAtOnce);
    auto* check = new framework::rules::CheckReportsWindow(currentCheckSetup(reports.get()), reportCheck);
    framework::rules::replaceEarlierCheck(form.table().container().path().string(), reportCheck, *check);
    // The empty lambda exists for its capture: it holds the container until the window is
    // destroyed and its connections are dropped.
    QObject::connect(check, &QObject::destroyed, [reports] {});
    return check;
}

}  // namespace pelt::app
