#pragma once
// The window of an annex: the report frame with the declaration's grid columns and buttons, its row
// insertion, deletions and prints.
#include <functional>
#include <memory>
#include <string>

#include "framework/report/ui/report_form_window.h"
#include "reports/annexes/annex_report.h"

namespace pelt::reports::annexes::ui {

struct AnnexDialogs {
    // Shows a rendered print in preview, from which it can be printed.
    std::function<void(const std::string& html)> preview;
};

class AnnexWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT

public:
    AnnexWindow(std::unique_ptr<AnnexReport> report, AnnexDialogs dialogs, QWidget* parent = nullptr);
    ~AnnexWindow() override;

    AnnexReport& report() { return *report_; }
    framework::annex::AnnexForm& form() { return report_->form(); }

    // "Звіт" and "СводСтр".
    void printReport();
    void printBySubordinate();

protected:
    void deleteRow() override;
    void deleteAll() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void insertRow();
    void showPrint(const print::PrintJob& job);

    std::unique_ptr<AnnexReport> report_;
    AnnexDialogs dialogs_;
};

}  // namespace pelt::reports::annexes::ui
