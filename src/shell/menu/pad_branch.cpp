#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

Pad padBranch() {
    return Pad{
        .key = "branch",
        .prompt = "Галузеві звіти",
        .shortcut = "Alt+R",
        .disabledWhen = DisabledWhen::noOtr,
        .bars =
            {
                subPopup("Розрахунок витрат", otrCostBars(true)),
                subPopup("Техніко-економічні показники", otrIndicatorBars()),
                subPopup("Аналіз показників виробництва",
                         otrProductionBars("Звіт -Планові показники з виробництва")),
                subPopup("Звіт з праці", otrLabourBars()),
                subPopup("Пофакторний аналіз",
                         {window("Довідник", "fact_spr"), window("Звіт", "fact_analize")}),
            },
    };
}

}  // namespace pelt::shell::menu
