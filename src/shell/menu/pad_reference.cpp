/*
 * Builds the reference pad as a plain table value: its bars open windows, and the bars that need a
 * disabling rule of their own carry it beside the pad's.
 */
#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"

namespace pelt::shell::menu {

Pad padReference() {
    // The pad goes by menuAcces alone, so a bar that must also follow the Osn condition has to
    // name this rule itself.
    constexpr auto kBudgetBook = DisabledWhen::menuAccesOrOsn;
    return Pad{
        .key = "reference",
        .prompt = "Довідники",
        .shortcut = "Alt+8",
        .disabledWhen = DisabledWhen::menuAcces,
        .bars =
            {
                when(kBudgetBook, window("Кекв-рядки", "spr_kekv_str")),
                // A modal choice that opens the annual estimate itself; its result is not used.
                when(kBudgetBook, window("Плановий кошторис на рік", "vuz_type_select")),
                when(DisabledWhen::menuAcces, window("Організації", "pre_org_spr")),
                when(kBudgetBook, window("Типи звітів", "adi_tp")),
                when(kBudgetBook, window("Тип підприємства", "pred_tp")),
                when(kBudgetBook, window("КПК", "kpk_spr")),
                window("Податкові служби", "nal_spr"),
            },
    };
}

}  // namespace pelt::shell::menu
