#include "shell/menu/pads.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

Pad padM() {
    constexpr int kLocalBudget = 2;
    return Pad{
        .key = "m",
        .prompt = "М",
        .shortcut = "Alt+3",
        .disabledWhen = DisabledWhen::menuAccesOrOsn,
        .bars =
            {
                treasuryBar("Форма 2М", "2_kd", "Форма № 2м", "1", kLocalBudget),
                treasuryBar("Форма № 2 - Валютна", "2_kd_v", "Форма № 2м", "1", kLocalBudget),
                treasuryBar("Форма № 4-1М", "4_1_kd", "Форма № 4-1м", "2", kLocalBudget),
                treasuryBar("Форма № 4-2М", "4_2_kd", "Форма № 4-2м", "2", kLocalBudget),
                treasuryBar("Форма № 4-3М", "4_3_kd", "Форма № 4-3м", "2", kLocalBudget),
                treasuryBar("Форма № 4-3М.1", "4_3_kd_1", "Форма № 4-3м.1", "2", kLocalBudget),
                treasuryBar("Форма № 4-4М", "4_4_kd", "Форма № 4-4м", "2", kLocalBudget),
                treasuryBar("Форма №7М", "7_kd", "Форма № 7м", std::nullopt, kLocalBudget),
                treasuryBar("Форма №7М.1", "7_kd_1", "Форма № 7м.1", std::nullopt, kLocalBudget),
            },
    };
}

}  // namespace pelt::shell::menu
