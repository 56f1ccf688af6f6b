#include "app/output_forms.h"

#include <QStatusBar>

#include "app/main_window.h"
#include "app/print_preview.h"
#include "framework/base/ui/qt_text.h"
#include "framework/print/requisites.h"
#include "framework/print/ui/signature_page_dialog.h"
#include "framework/report/cells.h"
#include "output/ui/vuz_print_window.h"
#include "reports/treasury/treasury_form.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

// The declaration whose print columns a catalogue table's band shows: the treasury form on that table.
const framework::report::FormDeclaration* printedDeclarationOf(std::string_view table) {
    for (const reports::treasury::TreasuryLayout* layout : reports::treasury::treasuryLayouts())
        if (layout->table == table) return layout;
    return nullptr;
}

QWidget* openVuzPrint(MainWindow& window, QWidget* parent) {
    const auto& state = shell::appState();
    try {
        const auto setting = [&state](std::string_view key) { return state.settingText(key); };
        output::ui::VuzPrintSetup setup{
            std::make_unique<db::Container>(state.DB_SYS_PATH / shell::kSystemDatabase,
                                            db::OpenMode::ReadOnly),
            shell::reportDatabaseOf(state.DB_R_PATH),
            &schema::reportSchema(),
            printedDeclarationOf,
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

void registerOutputForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm("vuz_print", [&window](const auto&, QWidget* parent) -> QWidget* {
        return openVuzPrint(window, parent);
    });
}

}  // namespace pelt::app
