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
#include "schema/report_schema.h"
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
    const RecordSetDecl& (*decl)();
    const framework::params::IniSectionDecl& (*settings)();
    Import import;
};

QWidget* openFundSet(const FundForm& form, MainWindow& window) {
    const shell::AppState& state = shell::appState();
    const std::filesystem::path vuzIni = state.lcfileini;
    const auto import = form.import;
    framework::record_set::RecordSetHooks hooks{
        .repFolder = print::programRepFolder(),
        .preview =
            [&window](const std::string& html) { print::previewHtml(QString::fromStdString(html), &window); },
        .place = [&window](QWidget* w) { window.addSubWindow(w); },
        .settings = &form.settings(),
        .vuzIni = vuzIni,
        .import =
            [import, vuzIni](db::Table& table, std::int64_t recno, const std::vector<std::string>& values) {
                return funds::replyOf(import(table, recno, values, vuzIni));
            },
        .year = shell::today().year};
    try {
        const db::TableDecl* table = schema::reportSchema().find(form.decl().table);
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
    for (const FundForm& form : kFunds)
        forms.registerForm(form.name, [&form, &window](const shell::menu::FormValues&, QWidget*) {
            return openFundSet(form, window);
        });
}

}  // namespace pelt::app
