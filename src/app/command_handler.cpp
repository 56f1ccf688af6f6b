/*
 * Turns a menu command into its effects in a fixed order: the global is set first, so the window
 * or procedure started next already sees it.
 */
#include "app/command_handler.h"

#include "app/annex_forms.h"
#include "app/main_window.h"
#include "framework/params/report_opening.h"
#include "shell/core/app_state.h"

namespace pelt::app {

void assignGlobal(const shell::menu::GlobalAssignment& assignment) {
    auto& state = shell::appState();
    // A value that is not an int resets the global: qvartal becomes empty and _dk becomes 0. Other
    // names are ignored.
    const auto* number = std::get_if<int>(&assignment.value);
    if (assignment.name == "qvartal") {
        state.qvartal = number ? std::optional<int>(*number) : std::nullopt;
    } else if (assignment.name == "_dk") {
        state._dk = number ? *number : 0;
    }
}

void CommandHandler::registerProcedure(std::string name, Procedure procedure) {
    procedures_[std::move(name)] = std::move(procedure);
}

bool CommandHandler::isAvailable(std::string_view name) const {
    // A report's own name also counts when the window that reportWindowOf gives for it is
    // registered.
    return forms_.isRegistered(name) || forms_.isRegistered(framework::params::reportWindowOf(name)) ||
           isNoteKindAvailable(forms_, name) || procedures_.find(name) != procedures_.end();
}

void CommandHandler::run(const shell::menu::MenuCommand& command) {
    if (command.assign) assignGlobal(*command.assign);
    if (const auto* open = std::get_if<shell::menu::OpenForm>(&command.run)) {
        // A factory hands back the window it made for the sub-window area, or nullptr after a dialog.
        if (QWidget* opened = forms_.open(open->form, open->values, &window_)) window_.addSubWindow(opened);
        return;
    }
    const auto& procedure = std::get<shell::menu::RunProcedure>(command.run);
    auto it = procedures_.find(procedure.name);
    // An unknown procedure does nothing, so callers should ask isAvailable beforehand.
    if (it != procedures_.end()) it->second(procedure.args);
}

}  // namespace pelt::app
