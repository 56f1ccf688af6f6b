#pragma once
// The check window's settings for the current organisation: its budget kind, spending unit, current
// date and the rule database; and the check window of a report form.
#include "framework/rules/ui/check_reports_window.h"

namespace pelt::db {
class Container;
}
namespace pelt::framework::report {
class ReportForm;
}

namespace pelt::app {

framework::rules::CheckWindowSetup currentCheckSetup(db::Container* reports);

// The check window "Проверка отчетов" for the form's report, running at once when asked; it keeps its own
// connection to the report database, since it stays open after the report window has gone.
framework::rules::CheckReportsWindow* checkWindowFor(const framework::report::ReportForm& form, bool runAtOnce);

}  // namespace pelt::app
