#pragma once
// The window of a financial-results statement: the report frame with the form's columns, its list
// fill and totalling, and for Form 2 the import from the accounting product.
#include <filesystem>
#include <functional>
#include <memory>

#include "framework/report/ui/report_form_window.h"
#include "reports/self_supporting/statement_report.h"

namespace pelt::reports::self_supporting::ui {

// The print "Звіт" starts; unset leaves the button disabled.
using StatementPrint = std::function<void(StatementReport&)>;

class StatementWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT

public:
    StatementWindow(std::unique_ptr<StatementReport> report, StatementPrint print, QWidget* parent = nullptr);

    StatementReport& report() { return *report_; }
    StatementForm& form() { return report_->form(); }

protected:
    void importData() override;

private:
    std::unique_ptr<StatementReport> report_;
    StatementPrint print_;
};

}  // namespace pelt::reports::self_supporting::ui
