#include "app/estimate_forms.h"

#include "app/command_handler.h"
#include "app/form_registry.h"
#include "app/main_window.h"
#include "platform/db/db_error.h"
#include "reports/estimate/estimate_books.h"
#include "reports/estimate/estimate_choice.h"
#include "reports/estimate/ui/estimate_type_dialog.h"
#include "reports/estimate/ui/estimate_window.h"
#include "shell/core/messages.h"
#include "shell/menu/procedures.h"

namespace pelt::app {

namespace {

namespace estimate = reports::estimate;

std::string firstText(const shell::menu::FormValues& values) {
    const auto* text = values.empty() ? nullptr : std::get_if<std::string>(&values.front());
    return text != nullptr ? *text : std::string();
}

QWidget* openEstimateEditor(const std::string& argument, MainWindow& window) {
    try {
        auto* editor = new estimate::ui::EstimateWindow(estimate::EstimateBooks::openCurrent(), argument);
        editor->setToolbars(&window.toolbars());
        return editor;
    } catch (const db::DbError& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", error.what());
        return nullptr;
    }
}

}  // namespace

void registerEstimateForms(FormRegistry& forms, CommandHandler& commands, MainWindow& window) {
    forms.registerForm("k", [&window](const auto& values, QWidget*) {
        return openEstimateEditor(firstText(values), window);
    });
    // Every accepted OK opens an editor; the dialog stays open until it is closed.
    forms.registerForm("vuz_type_select", [&window](const auto&, QWidget* parent) -> QWidget* {
        estimate::ui::runEstimateTypeSelect(
            [&window](const std::string& argument) {
                if (QWidget* editor = openEstimateEditor(argument, window)) window.addSubWindow(editor);
            },
            false, parent);
        return nullptr;
    });
    // "Довідник - 1-М": one accepted choice, no estimate editor, then the Form 1-m book with it.
    commands.registerProcedure(
        std::string(shell::menu::procedures::open_m_1_spr), [&forms, &window](const auto&) {
            const auto choice = estimate::ui::runEstimateTypeSelect({}, true, &window);
            if (!choice || !estimate::opensEditor(estimate::parseEstimateArgument(*choice))) return;
            if (!forms.isRegistered("m_1_spr")) return;
            if (QWidget* book = forms.open("m_1_spr", {shell::menu::text(*choice)}, &window))
                window.addSubWindow(book);
        });
}

}  // namespace pelt::app
