#pragma once
// The set-up the statement windows share: the window named after its form and captioned, its search
// over the open report's rows in row-code order.
#include <functional>
#include <string>

#include "framework/report/ui/report_form_window.h"

namespace pelt::reports::self_supporting::ui {

void frameByRowCode(framework::report::ui::ReportFormWindow& window,
                    const framework::report::ReportForm& form, const std::string& formName,
                    const std::string& caption);

// The grid's edit stored, `print` run, the rows read again and the grid focused; nothing without `print`.
void printFromGrid(framework::report::ui::ReportFormWindow& window, const std::function<void()>& print);

}  // namespace pelt::reports::self_supporting::ui
