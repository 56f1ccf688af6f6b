#pragma once
// The set-up the statement windows share: the window named after its form and captioned, its search
// over the open report's rows in row-code order.
#include <string>

#include "framework/report/ui/report_form_window.h"

namespace pelt::reports::self_supporting::ui {

void frameByRowCode(framework::report::ui::ReportFormWindow& window,
                    const framework::report::ReportForm& form, const std::string& formName,
                    const std::string& caption);

}  // namespace pelt::reports::self_supporting::ui
