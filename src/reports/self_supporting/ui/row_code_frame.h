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

// The grid's edit stored, `step` run, the rows read again with the first current and the grid focused.
void showFirstAfter(framework::report::ui::ReportFormWindow& window, const std::function<void()>& step);

// "Додати списком" runs `add` (see showFirstAfter) in place of the base's list.
void connectList(framework::report::ui::ReportFormWindow& window, std::function<void()> add);

// "Звіт" runs `print` over `report` (see printFromGrid); `print` and `report` outlive the window's signal.
template <class Report>
void connectPrint(framework::report::ui::ReportFormWindow& window, const std::function<void(Report&)>& print,
                  Report& report) {
    QObject::connect(&window, &framework::report::ui::ReportFormWindow::printRequested, &window,
                     [&window, &print, &report] {
                         printFromGrid(window,
                                       print ? std::function<void()>([&] { print(report); }) : nullptr);
                     });
}

}  // namespace pelt::reports::self_supporting::ui
