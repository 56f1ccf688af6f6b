#pragma once
// The window of the execution report: the report frame over the period's rows with the report's own
// columns, the period label, the option "Касові 2120 =Фактичним" / "Ні", the numbered added row, the
// import dialog and the print through the report generator.
#include <QRadioButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "framework/report/ui/report_form_window.h"
#include "reports/payroll/execution/inf_report.h"

namespace pelt::reports::payroll::execution::ui {

struct InfActions {
    std::filesystem::path sabFolder;
    // The report generator's RunRep with flags 1 over a template.
    std::function<void(const std::filesystem::path&)> runRep;
    // Opens the import dialog modally over the report's period.
    std::function<void(InfReport&)> import;
};

class InfKekvWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT

public:
    InfKekvWindow(std::unique_ptr<InfReport> report, InfActions actions, QWidget* parent = nullptr);

    InfReport& report() { return *report_; }
    QRadioButton* optCashAsActual = nullptr;
    QRadioButton* optNo = nullptr;

    void printrep();

protected:
    void importData() override;
    void deleteAll() override;

private:
    void addRow();

    std::unique_ptr<InfReport> report_;
    InfActions actions_;
};

}  // namespace pelt::reports::payroll::execution::ui
