/*
 * Builds the self-supporting pad, which sets reference-book windows beside the reports that go
 * with them. One helper supplies the fixed parameters of the ordinary statements and another the
 * nested menu of annual report 5, while the balance popup comes from the builder shared with other
 * pads. Reports whose parameters differ from the common set call report directly in the table.
 */
#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"
#include "shell/menu/procedures.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

namespace {

// The statements open the parameter dialog with m 0, one KPK, class "2" and the state budget.
Bar statement(std::string prompt, std::string form, std::string caption) {
    // Fields not named here keep the defaults of the report parameters. A report that needs other
    // values goes past this helper, as d1s does for all KPK, and d_4_n for m 2, class "1" and no
    // budget.
    return report(std::move(prompt),
                  {.form = std::move(form), .caption = std::move(caption), .adiTp = "2", .budget = 1});
}

// The five report parts open the same window, g_pre, and only the text argument tells them apart.
// The first four are "g_1" to "g_4" and the last is "g5", spelled like its g5_tp and g5_spr books,
// so the strings can't be generated from a number.
std::vector<Bar> annualReport5Bars() {
    return {
        window("Довідник 1", "g_1_spr"),
        window("Довідник 2", "g_2_spr"),
        subPopup("Довідник 3",
                 {
                     window("III. Капітальні інвестіції", "g_3_1_spr"),
                     window("IV. Фінансові інвестіції", "g_3_2_spr"),
                     window("V. Доходи і витрати", "g_3_3_spr"),
                     window("VI. Грошові кошти", "g_3_4_spr"),
                     window("Інші строки", "g_3_5_spr"),
                 }),
        subPopup("Довідник 4",
                 {
                     window(" VII. Забезпечення і резерви", "g_4_1_spr"),
                     window("VIII. Запаси", "g_4_2_spr"),
                     window("IX. Дебіторська заборгованість", "g_4_3_spr"),
                     window("X. Нестачі і втрати від псування цінностей", "g_4_4_spr"),
                     window("Інші строки", "g_4_5_spr"),
                 }),
        subPopup("Довідник 5", {window("Типи", "g5_tp"), window("Довідник", "g5_spr")}),
        separator(),
        window("Перша частина звіта", "g_pre", {text("g_1")}),
        window("Друга частина звіта", "g_pre", {text("g_2")}),
        window("Тертя частина звіта", "g_pre", {text("g_3")}),
        window("Четверта частина звіта", "g_pre", {text("g_4")}),
        window("Пята частина звіта", "g_pre", {text("g5")}),
    };
}

}  // namespace

// Separators take a position like other bars when the binding numbers them, so the popup of annual
// report 5 is entry 11 and its third bar becomes pad_self_supporting_11_3. The bar of form 1-m's
// book runs a procedure that opens two windows in turn, and both are listed with it. Kind 2 asks
// balanceBars for the self-supporting balance.
Pad padSelfSupporting() {
    return Pad{
        .key = "self_supporting",
        .prompt = "Госпрозрахунок",
        .shortcut = "Alt+0",
        .disabledWhen = DisabledWhen::menuAccesOrOsn,
        .bars =
            {
                window("Довідник - Типи форми 2 фінанси", "2_f_type"),
                window("Довідник - форма 2 финансы", "2_f_spr"),
                statement("Форма 2 фінанси", "2_f", "Форма №2 - ЗВІТ ПРО ФІНАНСОВІ РЕЗУЛЬТАТИ"),
                separator(),
                window("Довідник - форма 2-м", "m_2_spr"),
                statement("Форма 2-м", "m_2", "Форма №2-м - ЗВІТ ПРО ФІНАНСОВІ РЕЗУЛЬТАТИ"),
                separator(),
                procedure("Довідник - 1-М", procedures::open_m_1_spr, {}, {"vuz_type_select", "m_1_spr"}),
                statement("Форма 1-м", "m_1", "Форма №1-м"),
                separator(),
                subPopup("Річний звіт №5", annualReport5Bars()),
                subPopup("Форма №3", {window("Довідник", "f3_spr"),
                                      statement("Звіт", "f3", "Форма №3 - ЗВІТ ПРО РУХ ГРОШОВИХ КОШТІВ")}),
                subPopup("Форма №4", {window("Довідник", "f4_spr"),
                                      statement("Звіт", "f4", "Форма №4 - ЗВІТ ПРО ВЛАСНИЙ КАПІТАЛ")}),
                separator(),
                subPopup("Баланс", balanceBars(2)),
                separator(),
                report("Додаток №6 до річної фінансової звітності",
                       {.form = "d1s",
                        .caption = "Додаток до річної фінансової звітності",
                        .allKpk = true,
                        .adiTp = "2",
                        .budget = 1}),
                window("Справочник - Додаток №6 до річної фінансової звітності", "d1s_spr"),
                report("Форма №4-н. Звіт про використання обсягів по науково-дослідних роботах",
                       {.form = "d_4_n",
                        .caption = "Форма 4-н.'Звіт про використання обсягів по науково-дослідних роботах'",
                        .m = 2,
                        .allKpk = true,
                        .adiTp = "1"}),
            },
    };
}

}  // namespace pelt::shell::menu
