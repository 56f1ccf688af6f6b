#pragma once
// The window of a staff-pay report: the report frame with the form's grid columns, the list fill and
// the two-pass totalling of the form, and the boxes under the grid (Annex 5's explanation texts, the
// estimate amounts of Annexes 5.1 and 6).
#include <QLineEdit>
#include <functional>
#include <memory>
#include <vector>

#include "framework/report/ui/report_form_window.h"
#include "reports/payroll/pay_report.h"

namespace pelt::reports::payroll::ui {

// The prints the buttons start; a print not supplied leaves its button disabled.
struct PayActions {
    using Action = std::function<void(PayReport&)>;
    Action printrep;
    Action printsvtotalstr;
};

class PayWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT

public:
    PayWindow(std::unique_ptr<PayReport> report, PayActions actions, QWidget* parent = nullptr);

    PayReport& report() { return *report_; }
    PayForm& form() { return report_->form(); }
    // The boxes under the grid, in the order of their fields.
    const std::vector<QLineEdit*>& boxes() const { return boxes_; }

private:
    // The row current after "Додати списком"; invalid for none.
    QModelIndex rowAfterList();
    void addBoxes();
    QLineEdit* newBox(const char* field);
    // The estimate boxes take the amounts of `row`.
    void showAmountsOf(const db::Record& row);
    void run(const PayActions::Action& action);

    std::unique_ptr<PayReport> report_;
    PayActions actions_;
    std::vector<QLineEdit*> boxes_;
};

}  // namespace pelt::reports::payroll::ui
