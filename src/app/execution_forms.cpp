/*
 * Links the period chooser, the report window and the import dialog of one report by form name.
 * The chosen period passes between them as two date texts, written by valuesOf and read back by
 * periodOf, so these two functions must change together. The chooser opens the report through the
 * registry, and the report opens the import dialog the same way. Names are looked up at the moment
 * of use, so the order of the three registrations does not matter.
 */
#include "app/execution_forms.h"

#include <memory>

#include "app/form_registry.h"
#include "app/kept_document.h"
#include "app/lotrix_library.h"
#include "app/main_window.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/schema_sync.h"
#include "platform/fs/work_folder.h"
#include "reports/payroll/execution/execution_tables.h"
#include "reports/payroll/execution/ui/inf_kekv_window.h"
#include "reports/payroll/execution/ui/inf_pre_form.h"
#include "reports/payroll/execution/ui/inf_vorlen_dialog.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace execution = reports::payroll::execution;
using shell::menu::FormValues;

// Needs at least two values, both texts; otherwise there is no period. The texts "01/01/2024" and
// "31/03/2024" are joined into "01/01/2024-31/03/2024", which periodOfLine then parses and may
// still reject.
std::optional<execution::InfPeriod> periodOf(const FormValues& values) {
    if (values.size() < 2) return std::nullopt;
    const auto* start = std::get_if<std::string>(&values[0]);
    const auto* end = std::get_if<std::string>(&values[1]);
    if (start == nullptr || end == nullptr) return std::nullopt;
    return execution::periodOfLine(*start + "-" + *end);
}

FormValues valuesOf(const execution::InfPeriod& p) {
    return {shell::menu::text(text::toDayMonthYear(p.start)), shell::menu::text(text::toDayMonthYear(p.end))};
}

void showError(const std::string& text) { shell::messages().show(shell::MessageIcon::Stop, "Помилка", text); }

QWidget* openChooser(FormRegistry& forms, MainWindow& window) {
    try {
        auto reports = std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
        return new execution::ui::InfPreForm(
            std::move(reports), [&forms, &window](const execution::InfPeriod& p) {
                // A null result means the report has already shown its error, so the chooser adds
                // nothing.
                if (QWidget* opened = forms.open("inf_kekv", valuesOf(p), &window))
                    window.addSubWindow(opened);
            });
    } catch (const db::DbError& e) {
        showError(e.what());
    }
    return nullptr;
}

QWidget* openReport(const FormValues& values, FormRegistry& forms, MainWindow& window) {
    const auto period = periodOf(values);
    if (!period) {
        showError("Невірні параметри звіту.");
        return nullptr;
    }
    try {
        // The report is built before the window, so a failure to open it leaves no half-made
        // window behind. Ownership then moves to the window.
        auto report = std::make_unique<execution::InfReport>(
            *period, framework::report::currentPlaces(shell::appState()));
        execution::ui::InfActions actions{.sabFolder = fs::workFolder(),
                                          .runRep =
                                              templateRunner(documentPeriod(period->start, period->end)),
                                          .import = [&forms, &window](execution::InfReport& r) {
                                              // The period is asked of the report when the import
                                              // runs, not captured when the window opens. The
                                              // answer is dropped because runImportDialog has none
                                              // to give.
                                              forms.ask("inf_vorlen", valuesOf(r.form().period()), &window);
                                          }};
        auto* opened = new execution::ui::InfKekvWindow(std::move(report), std::move(actions));
        opened->setToolbars(&window.toolbars());
        return opened;
    } catch (const framework::report::ReportOpenError& e) {
        showError(e.what());
    } catch (const db::DbError& e) {
        showError(e.what());
    }
    return nullptr;
}

// Returns nullopt on every path, so a caller cannot tell a finished import from a cancelled one.
// Unlike openReport, it shows no message for a bad period.
std::optional<shell::menu::MenuValue> runImportDialog(const FormValues& values, QWidget* parent) {
    const auto period = periodOf(values);
    if (!period) return std::nullopt;
    try {
        db::Container reports(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
        // Must come before the table is opened, so that the table exists in the report database.
        db::ensureTable(reports, execution::infKekvTable());
        db::Table table(reports, execution::infKekvTable());
        execution::ui::InfVorlenDialog dialog(table, *period, shell::appState().lcfileini, parent);
        // exec() blocks until the dialog closes, which lets the container, table and dialog live
        // on the stack; they are destroyed in reverse order, the dialog first.
        dialog.exec();
    } catch (const db::DbError& e) {
        showError(e.what());
    }
    return std::nullopt;
}

}  // namespace

void registerExecutionForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm("inf_pre_form",
                       [&forms, &window](const FormValues&, QWidget*) { return openChooser(forms, window); });
    forms.registerForm("inf_kekv", [&forms, &window](const FormValues& values, QWidget*) {
        return openReport(values, forms, window);
    });
    // Registered as a dialog, so it is reached with ask(); open() would throw for this name.
    forms.registerDialog("inf_vorlen", runImportDialog);
}

}  // namespace pelt::app
