/*
 * Turns the dialog's values into a report identity and passes it to the caller's factory, with
 * failures reported as a stop message and nullptr.
 */
#include "framework/report/ui/report_opener.h"

#include "framework/report/report_host.h"
#include "shell/core/messages.h"

namespace pelt::framework::report::ui {

QWidget* openReportWindow(const shell::menu::FormValues& values,
                          const std::function<QWidget*(const ReportIdentity&)>& make) {
    const auto id = openingIdentity(values);
    if (!id) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри звіту.");
        return nullptr;
    }
    // Only ReportOpenError becomes a message; other exceptions reach the caller.
    try {
        return make(*id);
    } catch (const ReportOpenError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        return nullptr;
    }
}

}  // namespace pelt::framework::report::ui
