#include "shell/menu/pads.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

Pad padD() {
    constexpr int kStateBudget = 1;
    return Pad{
        .key = "d",
        .prompt = "Д",
        .shortcut = "Alt+L",
        .disabledWhen = DisabledWhen::menuAccesOrOsn,
        .bars =
            {
                treasuryBar("Форма № 2Д", "2_kd", "Форма № 2д", "1", kStateBudget),
                treasuryBar("Форма № 2 - Валютна", "2_kd_v", "Форма № 2 - валютна", "1", kStateBudget),
                treasuryBar("Форма № 4-1Д", "4_1_kd", "Форма № 4-1д", "2", kStateBudget),
                treasuryBar("Форма № 4-2Д", "4_2_kd", "Форма № 4-2д", "2", kStateBudget),
                treasuryBar("Форма № 4-3Д", "4_3_kd", "Форма № 4-3д", "2", kStateBudget),
                treasuryBar("Форма № 4-3Д.1", "4_3_kd_1", "Форма № 4-3д.1", "2", kStateBudget),
                treasuryBar("Форма № 4-4Д", "4_4_kd", "Форма № 4-4д", "2", kStateBudget),
                treasuryBar("Форма № 4-5Д", "4_5_kd", "Форма № 4-5д", "1", kStateBudget),
                treasuryBar("Форма № 7Д", "7_kd", "Форма № 7д", std::nullopt, kStateBudget),
                treasuryBar("Форма № 7Д.1", "7_kd_1", "Форма № 7д.1", std::nullopt, kStateBudget),
            },
    };
}

}  // namespace pelt::shell::menu
