#pragma once
// The window of a register of treasury reports: its grid, the build ("Додати списком"), the deletions
// and the print; closing carries nothing up.
#include <functional>
#include <memory>
#include <optional>

#include "framework/print/print_job.h"
#include "framework/register/register_form.h"
#include "framework/report/report_host.h"
#include "framework/report/ui/report_form_window.h"
#include "reports/annexes/ui/annex_window.h"

namespace pelt::reports::annexes::ui {

// The register's tables and form, opened on the report of the dialog.
struct RegisterParts {
    std::unique_ptr<framework::report::ReportHost> host;
    std::unique_ptr<db::Table> source;
    std::unique_ptr<framework::reg::RegisterForm> form;
    std::optional<int> qvartal;  // as the menu entry left it when the register opened
    // A register listing several report tables keeps them here and builds and prints by its own hooks.
    std::vector<std::unique_ptr<db::Table>> moreSources = {};
    std::function<int()> build = {};
    // The documents of one print, printed one after the other.
    std::function<std::vector<print::PrintJob>(print::PrintRequisites)> print = {};
};

class RegisterWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT

public:
    RegisterWindow(RegisterParts parts, AnnexDialogs dialogs, QWidget* parent = nullptr);
    ~RegisterWindow() override;

    framework::reg::RegisterForm& form() { return *parts_.form; }
    void build();
    void printReport();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    RegisterParts parts_;
    AnnexDialogs dialogs_;
    std::unique_ptr<db::Table> types_;  // adi_tp, for the type column
};

}  // namespace pelt::reports::annexes::ui
