/*
 * Gives the form registry openers for three report window sets; the database is opened by the
 * openers, not by the registration itself. Two names share one path: a row of kFunds goes through
 * openFundSet, which adds the row's settings and import to the common hooks and builds a
 * RecordSetWindows on the declared table. The third takes its own opener and is handed a value
 * read from the system database. Both paths show a DbError as a message and return a null widget.
 */
#include "app/fund_forms.h"

#include <memory>

#include "app/form_registry.h"
#include "app/main_window.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "framework/record_set/ui/record_set_windows.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "reports/payroll/funds/strax_import.h"
#include "reports/payroll/funds/strax_report.h"
#include "reports/payroll/funds/straxx_import.h"
#include "reports/payroll/funds/straxx_report.h"
#include "reports/payroll/funds/strrax_report.h"
#include "reports/payroll/funds/ui/strrax_windows.h"
#include "schema/report_schema.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace funds = reports::payroll::funds;
using framework::record_set::RecordSetDecl;
using framework::record_set::RecordSetWindows;

using Import = funds::FundImportResult (*)(db::Table&, std::int64_t, const std::vector<std::string>&,
                                           const std::filesystem::path&);

// A fund window set: its report declaration, its import's settings and the import.
struct FundForm {
    const char* name;
    // Functions rather than references, so the kFunds table holds plain addresses and a
    // declaration is fetched when its window set is opened.
    const RecordSetDecl& (*decl)();
    const framework::params::IniSectionDecl& (*settings)();
    Import import;
};

// The folders, the preview and the placing of a set's windows.
framework::record_set::RecordSetHooks windowHooks(MainWindow& window) {
    // The ini path and the year are read at this call, so each opening starts from the current
    // application state. The preview and place callbacks hold the main window by reference, so it
    // must outlive the windows that use them. The settings and import members are left for
    // openFundSet to fill.
    return {
        .repFolder = print::programRepFolder(),
        .preview =
            [&window](const std::string& html) { print::previewHtml(QString::fromStdString(html), &window); },
        .place = [&window](QWidget* w) { window.addSubWindow(w); },
        .vuzIni = shell::appState().lcfileini,
        .year = shell::today().year};
}

// The current organisation's UTOG from the system database; 0 when it cannot be read.
db::Decimal currentUtog() {
    // The container is local and read-only: this lookup leaves the system database unchanged and
    // closes it on return.
    const shell::AppState& state = shell::appState();
    try {
        db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        return funds::utogOf(db::Table(system, schema::settings()), state.CURRENT_ORG);
    } catch (const db::DbError&) {
        return {};
    }
}

QWidget* openStrraxSet(MainWindow& window) {
    try {
        auto reports = std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
        // currentUtog handles its own DbError, so an unreadable system database gives 0 and the
        // set still opens; the catch below serves the report database and the opener.
        return funds::ui::openStrrax(std::move(reports), windowHooks(window), currentUtog());
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    return nullptr;
}

QWidget* openFundSet(const FundForm& form, MainWindow& window) {
    const shell::AppState& state = shell::appState();
    const auto import = form.import;
    framework::record_set::RecordSetHooks hooks = windowHooks(window);
    hooks.settings = &form.settings();
    // The callback keeps its own copies of the import pointer and the ini path, because hooks is
    // moved away further down and this function returns long before an import is run.
    hooks.import = [import, vuzIni = hooks.vuzIni](db::Table& table, std::int64_t recno,
                                                   const std::vector<std::string>& values) {
        return funds::replyOf(import(table, recno, values, vuzIni));
    };
    try {
        const db::TableDecl* table = schema::reportSchema().find(form.decl().table);
        // Throwing here sends an undeclared table through the same message as a database failure,
        // and does so before the report database is opened.
        if (table == nullptr) throw db::DbError("Таблицю " + form.decl().table + " не оголошено");
        auto reports = std::make_shared<db::Container>(shell::reportDatabaseOf(state.DB_R_PATH));
        auto* set = new RecordSetWindows(form.decl(), *table, std::move(reports), std::move(hooks));
        return set->listWindow();
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    return nullptr;
}

const FundForm kFunds[] = {
    {"strax", funds::straxDecl, funds::straxSettings, funds::importStrax},
    {"straxx", funds::straxxDecl, funds::straxxSettings, funds::importStraxx},
};

}  // namespace

void registerFundForms(FormRegistry& forms, MainWindow& window) {
    // Capturing form by reference is sound only because kFunds has static storage: the reference
    // names the array element, not something that ends with the loop. A further set of this kind
    // needs just another row there.
    for (const FundForm& form : kFunds)
        forms.registerForm(form.name, [&form, &window](const shell::menu::FormValues&, QWidget*) {
            return openFundSet(form, window);
        });
    // No bar of the running program opens it.
    forms.registerForm("strrax",
                       [&window](const shell::menu::FormValues&, QWidget*) { return openStrraxSet(window); });
}

}  // namespace pelt::app
