/*
 * Opens the working-time window set on the current organisation's report database. The set gets
 * hooks for previewing and placing windows, and the function printValues, which takes a kopfg and
 * a kodu and gives the values of a print. printValues in turn reads the settings and fetches the
 * address from the system database. A report database that fails to open leads to a message and a
 * null window.
 */
#include "app/work_time_forms.h"

#include <memory>

#include "app/form_registry.h"
#include "app/main_window.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "reports/payroll/working_time/ui/work_time_windows.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace wt = reports::payroll::working_time;

// The organisation's address in the system database; empty without its row.
std::string currentAddress() {
    const shell::AppState& state = shell::appState();
    try {
        // Open only for this lookup and closed at the end of the block, which is why the address
        // is returned as a string of its own.
        db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        for (const db::Record& r : db::Table(system, schema::org()).fetch())
            if (r["pkey"].text() == state.CURRENT_ORG) return std::string(r["adres"].text());
    } catch (const db::DbError&) {
    }
    // Reached without a matching row and after a database error alike: a missing address leaves
    // the field empty and raises no error.
    return {};
}

// Handed to the window set as a function, not as ready values, so the settings and address are
// read when it is called.
wt::WorkTimePrintValues printValues(std::int64_t kopfg, std::int64_t kodu) {
    const shell::AppState& state = shell::appState();
    return {.kopfg = kopfg,
            .kodu = kodu,
            .kved = state.settingText("KVED"),
            .edrpou = state.settingText("EDRPOU"),
            .firmName = state.settingText("R_NAME"),
            .kfv = state.settingText("KFV"),
            .firmAdres = currentAddress()};
}

QWidget* openWorkTimeSet(MainWindow& window) {
    const shell::AppState& state = shell::appState();
    framework::record_set::RecordSetHooks hooks{
        .repFolder = print::programRepFolder(),
        .preview =
            [&window](const std::string& html) { print::previewHtml(QString::fromStdString(html), &window); },
        .place = [&window](QWidget* w) { window.addSubWindow(w); },
        .vuzIni = state.lcfileini};
    try {
        auto reports = std::make_shared<db::Container>(shell::reportDatabaseOf(state.DB_R_PATH));
        return wt::ui::openWorkTime(std::move(reports), std::move(hooks), printValues)->listWindow();
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    return nullptr;
}

}  // namespace

void registerWorkTimeForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm(
        "work_time", [&window](const shell::menu::FormValues&, QWidget*) { return openWorkTimeSet(window); });
}

}  // namespace pelt::app
