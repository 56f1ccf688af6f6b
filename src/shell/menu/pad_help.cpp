#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"
#include "shell/menu/procedures.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

// The help bars of an edition whose help starts at `page`.
std::vector<Bar> helpBars(std::string page) {
    return {
        withShortcut("F1", procedure("Допомога", procedures::MyShellExecute,
                                     {text(std::move(page)), text(""), number(0)})),
        separator(),
        procedure("Ролік... (1024x768)", procedures::MyShellExecute,
                  {text("./help/rolik/kalmira.html"), text(""), number(0)}),
        window("Про програму...", "about1"),
    };
}

Pad padHelp() {
    return Pad{.key = "help",
               .prompt = "Help",
               .shortcut = "F1",
               .disabledWhen = DisabledWhen::menuAcces,
               .bars = helpBars("./help/index.html")};
}

Pad padOtrHelp() {
    return Pad{
        .key = "otr_help", .prompt = "Help", .shortcut = "Alt+8", .bars = helpBars("./help/ugol.html")};
}

}  // namespace pelt::shell::menu
