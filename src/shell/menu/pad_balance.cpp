#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

std::vector<Bar> balanceBars(int kind) {
    return {
        window("Довідник - групи форми баланс", "bal_type"),
        window("Довідник - баланс", "bal_spr", {number(kind)}),
        separator(),
        window("Форма №1 (Баланс)", "bal_pre_form",
               {text("balance2"), text("Форма №1 - Баланс (new)"), number(kind)}),
        window("РОЗШИФРОВКА ПОЗАБАЛАНСОВИХ РАХУНКІВ", "bal_pre_form",
               {text("poza_bal"), text("РОЗШИФРОВКА ПОЗАБАЛАНСОВИХ РАХУНКІВ"), number(kind)}),
    };
}

Pad padBalance() {
    auto bars = balanceBars(1);
    bars.push_back(separator());
    // The print dialog carries the caption of the off-balance breakdown.
    bars.push_back(window("Друк Форми №1 Баланс", "bal_pre_form",
                          {text("rep_bal"), text("РОЗШИФРОВКА ПОЗАБАЛАНСОВИХ РАХУНКІВ"), number(1)}));
    return Pad{.key = "balance",
               .prompt = "Баланс",
               .shortcut = "Alt+0",
               .disabledWhen = DisabledWhen::menuAccesOrOsn,
               .bars = std::move(bars)};
}

}  // namespace pelt::shell::menu
