/*
 * Builds the tax pad: one direct window and two sub-popups, for tax invoices and for VAT.
 */
#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"

namespace pelt::shell::menu {

Pad padTax() {
    // The noNal rule covers the whole pad, so the bars inside don't repeat it. The two books add
    // valutaHryvnia, and a command runs only if pad, popup and bar are all enabled.
    return Pad{
        .key = "tax",
        .prompt = "Податковий облік",
        .shortcut = "Alt+E",
        .disabledWhen = DisabledWhen::noNal,
        .bars =
            {
                window("Комунальний", "prkp"),
                subPopup("Податкові накладні",
                         {
                             window("РОЗДІЛ І. ВИДАНІ ПОДАТКОВІ НАКЛАДНІ", "t_2"),
                             window("РОЗДІЛ ІІ. ОТРИМАНІ ПОДАТКОВІ НАКЛАДНІ", "t_1"),
                             window("Додаток 5", "nal5"),
                             // Only for books kept in another currency.
                             when(DisabledWhen::valutaHryvnia, window("Книга продаж", "t_prod")),
                             when(DisabledWhen::valutaHryvnia, window("Книга покупок", "t_pok")),
                         }),
                subPopup("ПДВ", {window("Довідник", "nds_spr"), window("Звіт", "nds")}),
            },
    };
}

}  // namespace pelt::shell::menu
