#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

Pad padOtrCosts() {
    return Pad{
        .key = "otr_costs", .prompt = "Розрахунок витрат", .shortcut = "Alt+1", .bars = otrCostBars(false)};
}

Pad padOtrIndicators() {
    return Pad{.key = "otr_indicators",
               .prompt = "Техніко-економічні показники",
               .shortcut = "Alt+2",
               .bars = otrIndicatorBars()};
}

Pad padOtrProduction() {
    return Pad{.key = "otr_production",
               .prompt = "Аналіз показників виробництва",
               .shortcut = "Alt+3",
               .bars = otrProductionBars("Звіт - Планові показники з  виробництва")};
}

Pad padOtrLabour() {
    return Pad{.key = "otr_labour", .prompt = "Звіт з праці", .shortcut = "Alt+4", .bars = otrLabourBars()};
}

Pad padOtrReference() {
    return Pad{.key = "otr_reference",
               .prompt = "Довідники",
               .shortcut = "Alt+6",
               .bars = {window("Організації", "pre_org_spr"), factoryBookBar()}};
}

}  // namespace pelt::shell::menu
