#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"
#include "shell/menu/procedures.h"

namespace pelt::shell::menu {

Pad padEnergy() {
    return Pad{
        .key = "energy",
        .prompt = "Розрахунок енергоносіїв",
        .shortcut = "Alt+9",
        .disabledWhen = DisabledWhen::noEn,
        .bars =
            {
                procedure("Довідник", procedures::open_energo_spr, {}, {"root_key", "energo_spr"}),
                procedure("Звіт", procedures::energo_report, {}, {"energo_month", "energo_pre_form"}),
            },
    };
}

}  // namespace pelt::shell::menu
