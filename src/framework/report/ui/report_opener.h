#pragma once
// Opening a report window for the values the parameter dialog hands over.
#include <QWidget>
#include <functional>

#include "framework/report/report_form_decl.h"
#include "shell/menu/menu_value.h"

namespace pelt::framework::report::ui {

// `make` builds the window for the report's identity read from `values`; wrong values, or a report
// that cannot be opened (ReportOpenError), show their message and give nullptr.
QWidget* openReportWindow(const shell::menu::FormValues& values,
                          const std::function<QWidget*(const ReportIdentity&)>& make);

}  // namespace pelt::framework::report::ui
