/*
 * Turns a report window's request for a check into an open check window. Each request reads the
 * report's identity from the form, creates a check window, closes the one still registered for the
 * same report and hands the new one to the caller's show function. The register of open windows is
 * a static map inside replaceEarlierCheck(), so it is shared by the report windows of the whole
 * process.
 */
#include "framework/rules/ui/report_check_link.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <map>

#include "framework/report/report_form.h"
#include "framework/report/ui/report_form_window.h"
#include "platform/db/container.h"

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

void replaceEarlierCheck(const std::string& database, const ReportFormCheck& check,
                         CheckReportsWindow& fresh) {
    // A QPointer turns null when its window is destroyed, so the map holds no dangling pointers;
    // the sweep below drops such entries before the lookup.
    static std::map<std::string, QPointer<CheckReportsWindow>> open;
    std::erase_if(open, [](const auto& entry) { return entry.second.isNull(); });
    // The parts are joined as database|table|date|kpk|adiTp|mk. runAtOnce is left out, so a check
    // run at once replaces one of the same report opened without running.
    const std::string key = database + '|' + check.table + '|' + text::toStorageText(check.date) + '|' +
                            std::to_string(check.kpk) + '|' + std::to_string(check.adiTp) + '|' +
                            std::to_string(check.mk);
    if (auto earlier = open.find(key); earlier != open.end() && earlier->second != &fresh) {
        CheckReportsWindow* window = earlier->second;
        // Inside the window area the frame goes with it.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            frame->close();
        else
            window->close();
    }
    open[key] = &fresh;
}

QMetaObject::Connection connectReportCheck(report::ui::ReportFormWindow& window,
                                           const report::ReportForm& form, CheckSetupSource setup,
                                           CheckWindowShow show) {
    // The report window is also the context object: Qt drops the connection when it is destroyed,
    // so the captured reference to the form is not used after that.
    return QObject::connect(&window, &report::ui::ReportFormWindow::checkRequested, &window,
                            [&form, setup = std::move(setup), show = std::move(show)](bool runAtOnce) {
                                const ReportFormCheck check = reportFormCheck(form, runAtOnce);
                                auto* window = new CheckReportsWindow(setup(), check);
                                replaceEarlierCheck(form.table().container().path().string(), check, *window);
                                show(window);
                            });
}

}  // namespace pelt::framework::rules
