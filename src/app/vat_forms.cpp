/*
 * Connects the tax window sets to the registry and supplies what they need from the running
 * program. On each opening a form gets a newly opened report database, and nds and nal5 also get a
 * fresh set of hooks, so the organisation, its settings and the year are those of that moment. The
 * work runs inside opened, which turns a database failure into a message and a null window.
 */
#include "app/vat_forms.h"

#include <memory>

#include "app/form_registry.h"
#include "app/kept_document.h"
#include "app/main_window.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/fs/work_folder.h"
#include "reports/tax/ui/annex5_windows.h"
#include "reports/tax/ui/nds_spr_window.h"
#include "reports/tax/ui/vat_declaration_windows.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace tax = reports::tax::ui;

// The hooks place and preview hold a reference to window, so the main window must outlive the
// window sets that are given them.
tax::TaxHooks taxHooks(MainWindow& window) {
    const shell::AppState& state = shell::appState();
    return {
        .place = [&window](QWidget* w) { window.addSubWindow(w); },
        .preview =
            [&window](const std::string& html) { print::previewHtml(QString::fromStdString(html), &window); },
        .repFolder = print::programRepFolder(),
        .vuzIni = state.lcfileini,
        .systemDatabase = state.DB_SYS_PATH / shell::kSystemDatabase,
        .workFolder = fs::workFolder(),
        .startFolder = state.lcfileini.parent_path(),
        .org = state.CURRENT_ORG,
        .edrpou = state.settingText("EDRPOU"),
        .rName = state.settingText("R_NAME"),
        .boss = state.settingText("BOSS"),
        .buh = state.settingText("BUH"),
        .buhName = state.settingText("BUH_NAME"),
        .currentYear = shell::today().year,
        .keepDocument =
            [](const std::filesystem::path& written, const text::Date& date) {
                openKeptDocument(written, documentPeriod(date), "Excel");
            }};
}

// Makes a new container at every call, so two openings do not share one.
std::shared_ptr<db::Container> reportDatabase() {
    return std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
}

void registerVatForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm("nds", [&window](const shell::menu::FormValues&, QWidget*) {
        // reportDatabase is called inside the function passed on, not before it: only there does
        // opened catch the DbError of a database that cannot be opened.
        return opened([&window]() -> QWidget* {
            auto* set = new tax::VatDeclarationWindows(reportDatabase(), taxHooks(window));
            return set->listWindow();
        });
    });
    forms.registerForm("nal5", [&window](const shell::menu::FormValues&, QWidget*) {
        return opened([&window]() -> QWidget* {
            auto* set = new tax::Annex5Windows(reportDatabase(), taxHooks(window));
            return set->listWindow();
        });
    });
    forms.registerForm("nds_spr", [](const shell::menu::FormValues&, QWidget*) {
        return opened([]() -> QWidget* { return new tax::NdsBookWindow(reportDatabase()); });
    });
}

}  // namespace pelt::app
