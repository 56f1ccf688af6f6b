/*
 * Opens the batch print window and finds the declaration that heads a given table. The window
 * receives its data sources, settings and callbacks in one setup object; one of those callbacks
 * leads back to printedDeclarationOf, which searches several groups of declarations in a fixed
 * order. Because that search reads the form registry when it is called, forms registered after
 * vuz_print are found too. The registry and the main window are held by reference and must outlive
 * the print window.
 */
#include "app/output_forms.h"

#include <QStatusBar>

#include "app/main_window.h"
#include "app/print_preview.h"
#include "framework/base/ui/qt_text.h"
#include "framework/print/requisites.h"
#include "framework/print/ui/signature_page_dialog.h"
#include "framework/register/register_print.h"
#include "framework/report/cells.h"
#include "output/ui/vuz_print_window.h"
#include "platform/text/case_fold.h"
#include "reports/annexes/form4_register.h"
#include "reports/annexes/kpk/form4_register_kpk.h"
#include "reports/annexes/kpk/registers_by_kpk.h"
#include "reports/annexes/registers.h"
#include "reports/annexes/registers_form7.h"
#include "reports/annual/annual_declarations.h"
#include "reports/balance/balance_prints.h"
#include "reports/treasury/treasury_form.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

// The report registers as declarations over their tables, headed as their grids are.
const std::vector<framework::report::FormDeclaration>& registerDeclarations() {
    // Built on the first call and kept until the program ends. printedDeclarationOf returns
    // addresses of elements in this vector, so it must not be rebuilt or grow afterwards.
    static const std::vector<framework::report::FormDeclaration> all = [] {
        namespace annexes = reports::annexes;
        std::vector<framework::report::FormDeclaration> out;
        // A register whose table is missing from the report schema is skipped, since its print
        // declaration needs the table's declaration as well.
        for (const framework::reg::RegisterDecl& r :
             {annexes::form2Register(), annexes::form4Register(), annexes::form7Register(),
              annexes::form71Register(), annexes::kpk::form4KpkRegister(), annexes::kpk::form7KpkRegister(),
              annexes::kpk::form71KpkRegister()})
            if (const db::TableDecl* table = schema::reportSchema().find(r.table))
                out.push_back(framework::reg::printDeclaration(r, *table));
        return out;
    }();
    return all;
}

// Returns null after showing the error when something needed for the window throws, such as
// opening the system database. The setup is therefore filled inside the try block.
QWidget* openVuzPrint(const FormRegistry& forms, MainWindow& window, QWidget* parent) {
    const auto& state = shell::appState();
    try {
        const auto setting = [&state](std::string_view key) { return state.settingText(key); };
        // The setup is filled by position, so the order of these values must follow the order of
        // the structure's fields. The system database is opened read-only.
        output::ui::VuzPrintSetup setup{
            std::make_unique<db::Container>(state.DB_SYS_PATH / shell::kSystemDatabase,
                                            db::OpenMode::ReadOnly),
            shell::reportDatabaseOf(state.DB_R_PATH),
            &schema::reportSchema(),
            [&forms](std::string_view table) { return printedDeclarationOf(forms, table); },
            {.grouped = setting("MY_SEPARAT") == "1",
             .nl = static_cast<int>(framework::report::wholeOf(db::Value(setting("NL"))))},
            print::requisitesFromSettings(setting, ""),
            state.settingDate("CUR_DATE"),
            [](QWidget* owner) { return print::ui::askSignatureRows(owner); },
            [&window](const std::string& text) { window.statusBar()->showMessage(framework::qText(text)); }};
        return new output::ui::VuzPrintWindow(std::move(setup), previewOn(window), parent);
    } catch (const std::exception& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", error.what());
        return nullptr;
    }
}

}  // namespace

// The first match wins, and table names are compared without regard to case. If a treasury layout
// and a registered form both name the same table, the treasury layout is returned. The caller gets
// a pointer it does not own.
const framework::report::FormDeclaration* printedDeclarationOf(const FormRegistry& forms,
                                                               std::string_view table) {
    for (const reports::treasury::TreasuryLayout* layout : reports::treasury::treasuryLayouts())
        if (text::equalsIgnoreCase(layout->table, table)) return layout;
    // The binding has to remain a reference: with a copy, the returned address would point to a
    // loop variable that ends with the iteration.
    for (const auto& [name, decl] : forms.declaredForms())
        if (text::equalsIgnoreCase(decl.table, table)) return &decl;
    for (const framework::report::FormDeclaration& decl : registerDeclarations())
        if (text::equalsIgnoreCase(decl.table, table)) return &decl;
    if (text::equalsIgnoreCase(reports::balance::balanceDeclaration().table, table))
        return &reports::balance::balanceDeclaration();
    // The last group does its own lookup, and its answer is passed on as it is, including null
    // when nothing matches.
    return reports::annual::annualDeclarationOf(table);
}

void registerOutputForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm("vuz_print", [&forms, &window](const auto&, QWidget* parent) -> QWidget* {
        return openVuzPrint(forms, window, parent);
    });
}

}  // namespace pelt::app
