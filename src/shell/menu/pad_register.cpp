/*
 * Builds the register pad: two sub-popups of report bars, annual and quarterly, that open largely
 * the same forms. A file-local helper fixes the values these reports share, so a line in the table
 * gives just the prompt, form, caption and class.
 */
#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"

namespace pelt::shell::menu {

namespace {

// Registers open the parameter dialog with m 1, one KPK, no budget kind and no period.
Bar registerBar(std::string prompt, std::string form, std::string caption, std::optional<std::string> adiTp) {
    // The class may be left out: std::nullopt, as in the quarterly bar of form 7.1, leaves adiTp
    // unset, while the annual bar of the same form passes "0".
    return report(
        std::move(prompt),
        {.form = std::move(form), .caption = std::move(caption), .m = 1, .adiTp = std::move(adiTp)});
}

}  // namespace

// Both form 2 bars open r_f_2 under the same caption; they differ in the qvartal value, false for
// the year and 1 for the quarter, and in the class, "0" or "1". Keep each pair together when
// editing. Position matters too, because the menu binding numbers the bars: the quarterly r_f_4k
// bar is fourth in the second popup and becomes pad_register_2_4, so a bar inserted above it
// renames it.
Pad padRegister() {
    return Pad{
        .key = "register",
        .prompt = "Реєстр",
        .shortcut = "Alt+7",
        .disabledWhen = DisabledWhen::menuAccesOrOsn,
        .bars =
            {
                subPopup(
                    "Річні",
                    {
                        assigning(
                            "qvartal", logical(false),
                            registerBar("Звіт про використання загального фонду кошторису установи (ф. №2)",
                                        "r_f_2", "Реестр фінансових звітів ф.№2", "0")),
                        registerBar("Про надходження і використання коштів спеціального фонду (ф. №4)",
                                    "r_f_4k", "Реестр фінансових звітів ф.№4", "2"),
                        registerBar("Звіт про забогованість та зобов'язання бюджетних установ (ф. №7)",
                                    "r_f_7k", "Реестр фінансових звітів ф.№7", "0"),
                        registerBar("Звіт про забогованість та зобов'язання бюджетних установ (ф. №7.1)",
                                    "r_f_7_1k", "Реестр фінансових звітів ф.№7.1", "0"),
                    }),
                subPopup("Квартальні",
                         {
                             assigning(
                                 "qvartal", number(1),
                                 registerBar("Звіт про виконання загального фонду кошторису установи (ф. №2)",
                                             "r_f_2", "Реестр фінансових звітів ф.№2", "1")),
                             greyed("Про надходження і використання коштів спеціального фонду (ф. №4)"),
                             greyed("Про надходження і використання коштів спеціального фонду (ф. №4) new"),
                             registerBar("Про надходження і використання коштів спеціального фонду (ф. №4)",
                                         "r_f_4k", "Реестр фінансових звітів ф.№4 (2007)", "2"),
                             registerBar("Звіт про забогованість та зобов'язання бюджетних установ (ф. №7)",
                                         "r_f_7k", "Реестр фінансових звітів ф.№7", "0"),
                             registerBar("Звіт про забогованість та зобов'язання бюджетних установ (ф. №7.1)",
                                         "r_f_7_1k", "Реестр фінансових звітів ф.№7.1", std::nullopt),
                         }),
            },
    };
}

}  // namespace pelt::shell::menu
