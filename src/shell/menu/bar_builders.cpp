#include "shell/menu/bar_builders.h"

namespace pelt::shell::menu {

Bar window(std::string prompt, std::string form, FormValues values) {
    return Bar{.prompt = std::move(prompt), .action = OpenForm{std::move(form), std::move(values)}};
}

Bar report(std::string prompt, OpenReport report) {
    return Bar{.prompt = std::move(prompt), .action = std::move(report)};
}

Bar procedure(std::string prompt, std::string_view name, FormValues args, std::vector<std::string> forms) {
    return Bar{.prompt = std::move(prompt),
               .action = RunProcedure{std::string(name), std::move(args), std::move(forms)}};
}

Bar subPopup(std::string prompt, std::vector<Bar> bars) {
    return Bar{.prompt = std::move(prompt), .action = SubPopup{std::move(bars)}};
}

Bar separator() { return Bar{.action = Separator{}}; }

Bar greyed(std::string prompt) {
    return Bar{.prompt = std::move(prompt), .action = NoAction{}, .disabledWhen = DisabledWhen::always};
}

Bar when(DisabledWhen rule, Bar bar) {
    bar.disabledWhen = rule;
    return bar;
}

Bar withShortcut(std::string shortcut, Bar bar) {
    bar.shortcut = std::move(shortcut);
    return bar;
}

Bar assigning(std::string global, MenuValue value, Bar bar) {
    bar.assign = GlobalAssignment{std::move(global), std::move(value)};
    return bar;
}

}  // namespace pelt::shell::menu
