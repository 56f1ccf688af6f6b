#pragma once
// The ready-made link between a report window and the check window: "Ув'язки" and the closing steps
// open the check for the form's table, date, programme and type, running it at once when asked.
#include <QMetaObject>
#include <functional>

#include "framework/rules/ui/check_reports_window.h"

namespace pelt::framework::report {
class ReportForm;
namespace ui {
class ReportFormWindow;
}
}  // namespace pelt::framework::report

namespace pelt::framework::rules {

// What the check of a report form reads, asked for each time the window opens.
using CheckSetupSource = std::function<CheckWindowSetup()>;
// Shows the new check window (the application adds it to its window area); it owns the window.
using CheckWindowShow = std::function<void(CheckReportsWindow*)>;

// The check a form hands over: its table and the identity of its report.
ReportFormCheck reportFormCheck(const report::ReportForm& form, bool runAtOnce);

// A report keeps one check window: `fresh`, about to be shown for the report `check` of the database
// `database`, closes the one still open for the same report.
void replaceEarlierCheck(const std::string& database, const ReportFormCheck& check, CheckReportsWindow& fresh);

// Opens a check window whenever `window` requests one; `form` outlives the window.
QMetaObject::Connection connectReportCheck(report::ui::ReportFormWindow& window,
                                           const report::ReportForm& form, CheckSetupSource setup,
                                           CheckWindowShow show);

}  // namespace pelt::framework::rules
