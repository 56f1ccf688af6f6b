#include "framework/rules/ui/report_check_link.h"

#include "framework/report/report_form.h"
#include "framework/report/ui/report_form_window.h"

namespace pelt::framework::rules {

ReportFormCheck reportFormCheck(const report::ReportForm& form, bool runAtOnce) {
    const report::ReportIdentity& id = form.identity();
    return {.table = form.table().decl().name,
            .date = id.ddate,
            .kpk = id.nkpk,
            .adiTp = id.naditp,
            .runAtOnce = runAtOnce,
            .mk = id.mk};
}

QMetaObject::Connection connectReportCheck(report::ui::ReportFormWindow& window,
                                           const report::ReportForm& form, CheckSetupSource setup,
                                           CheckWindowShow show) {
    return QObject::connect(&window, &report::ui::ReportFormWindow::checkRequested, &window,
                            [&form, setup = std::move(setup), show = std::move(show)](bool runAtOnce) {
                                show(new CheckReportsWindow(setup(), reportFormCheck(form, runAtOnce)));
                            });
}

}  // namespace pelt::framework::rules
