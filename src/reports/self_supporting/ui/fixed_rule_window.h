#pragma once
// The window of a cash-flow or equity statement: the report frame with the form's columns, the book's
// formulas taken into the rows by "Взять формулы", its list fill and its fixed-rule totals.
#include <functional>
#include <memory>

#include "framework/report/ui/report_form_window.h"
#include "reports/self_supporting/fixed_rule_report.h"

namespace pelt::reports::self_supporting::ui {

// A print the window starts ("Звіт", "СводСтр"); unset leaves its button disabled.
using FixedRulePrint = std::function<void(FixedRuleReport&)>;

class FixedRuleWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT

public:
    FixedRuleWindow(std::unique_ptr<FixedRuleReport> report, FixedRulePrint print, FixedRulePrint sheet = {},
                    QWidget* parent = nullptr);

    FixedRuleReport& report() { return *report_; }
    FixedRuleStatementForm& form() { return report_->form(); }

private:
    std::unique_ptr<FixedRuleReport> report_;
    FixedRulePrint print_, sheet_;
};

}  // namespace pelt::reports::self_supporting::ui
