#include "shell/menu/bar_state.h"

#include <algorithm>

#include "shell/menu/menu_command.h"

namespace pelt::shell::menu {

namespace {

void collectForms(const std::vector<Bar>& bars, std::set<std::string>& forms) {
    for (const auto& bar : bars) {
        for (auto& form : formsOpenedBy(bar)) forms.insert(std::move(form));
        if (const auto* sub = bar.subPopup()) collectForms(sub->bars, forms);
    }
}

}  // namespace

std::vector<std::string> formsOpenedBy(const Bar& bar) {
    if (const auto* open = std::get_if<OpenForm>(&bar.action)) {
        // The note list dialog opens the notes of the kind its first value names.
        const auto* kind = open->values.empty() ? nullptr : std::get_if<std::string>(&open->values.front());
        if ((open->form == kNoteList || open->form == kBranchLauncher) && kind) return {open->form, *kind};
        return {open->form};
    }
    if (const auto* report = std::get_if<OpenReport>(&bar.action))
        return {std::string(kPreForm), report->form};
    if (const auto* procedure = std::get_if<RunProcedure>(&bar.action)) return procedure->forms;
    return {};
}

std::set<std::string> formsNamedIn(const Menu& menu) {
    std::set<std::string> forms;
    for (const auto& pad : menu) collectForms(pad.bars, forms);
    return forms;
}

bool isPadEnabled(const Pad& pad, const MenuContext& context) {
    return !isDisabled(pad.disabledWhen, context);
}

bool isBarEnabled(const Bar& bar, const MenuContext& context, const FormAvailability& available) {
    if (isDisabled(bar.disabledWhen, context)) return false;
    if (!available) return true;
    // A procedure is live once the shell carries it out, like a window once it is registered.
    if (const auto* procedure = std::get_if<RunProcedure>(&bar.action);
        procedure && !available(procedure->name))
        return false;
    const auto forms = formsOpenedBy(bar);
    return std::all_of(forms.begin(), forms.end(), [&](const std::string& form) { return available(form); });
}

}  // namespace pelt::shell::menu
