#pragma once
// The window of a report form run from its declaration alone: the current organisation's tables
// through the report host, the consolidating form over them with its computed rows made on opening and
// removed on closing, the grid of its declared columns, and its print.
#include <QWidget>
#include <functional>
#include <memory>

#include "framework/consolidation/consolidating_report_form.h"
#include "framework/print/print_job.h"
#include "framework/report/report_host.h"
#include "framework/report/ui/report_form_window.h"
#include "shell/menu/menu_value.h"

namespace pelt::framework::consolidation::ui {

// Shows a print job (the print service's document in the program).
using PrintShow = std::function<void(const print::PrintJob&)>;

// The report and its form, made before the window that works on them.
struct OpenedDeclaredForm {
    OpenedDeclaredForm(report::FormDeclaration declaration, report::FormHooks hooks,
                       const report::ReportIdentity& id, report::ReportPlaces places, report::ReportEnv env);

    std::unique_ptr<report::ReportHost> host;
    std::unique_ptr<ConsolidatingReportForm> form;
};

class DeclaredFormWindow : private OpenedDeclaredForm, public report::ui::ReportFormWindow {
public:
    // Throws report::ReportOpenError when a database or a table is missing.
    DeclaredFormWindow(report::FormDeclaration declaration, report::FormHooks hooks,
                       const report::ReportIdentity& id, report::ReportPlaces places, report::ReportEnv env,
                       PrintShow show, QWidget* parent = nullptr);
    ~DeclaredFormWindow() override;

    ConsolidatingReportForm& form() { return *OpenedDeclaredForm::form; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void printReport();

    PrintShow show_;
    bool closing_ = false;
};

// Opens the window for the parameter dialog's values over the organisation the application has open;
// nullptr, with the message shown, when the values are wrong or the report cannot be opened.
QWidget* openDeclaredForm(const report::FormDeclaration& declaration, const report::FormHooks& hooks,
                          const shell::menu::FormValues& values, PrintShow show, QWidget* parent);

}  // namespace pelt::framework::consolidation::ui
