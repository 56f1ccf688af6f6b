#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"

namespace pelt::shell::menu {

namespace {

// The payroll-expense reports open the parameter dialog with m 0 and all KPK.
Bar payrollReport(std::string prompt, std::string form, std::string caption) {
    return report(std::move(prompt),
                  {.form = std::move(form), .caption = std::move(caption), .allKpk = true});
}

}  // namespace

Pad padOther() {
    return Pad{
        .key = "other",
        .prompt = "Інші звіти",
        .shortcut = "Alt+8",
        .disabledWhen = DisabledWhen::menuAccesOrOsn,
        .bars =
            {
                window("Довідник - РОЗШИФРОВКА видатків по оплаті праці та грошовому забезпеченню",
                       "raz1_spr"),
                payrollReport("РОЗШИФРОВКА видатків по оплаті праці та грошовому забезпеченню", "raz1",
                              "РОЗШИФРОВКА видатків по оплаті праці та грошовому забезпеченню"),
                separator(),
                window("Довідник - Чисельність і грошове утримання", "ch1_spr"),
                payrollReport("Чисельність і грошове утримання", "ch1", "Чисельність і грошове утримання"),
                separator(),
                window("Заявка на видачу  готівки", "vudacha_head"),
                separator(),
                window("Додаток 5 - Довідник", "d_5_spr"),
                payrollReport("Додаток 5 Звіт про фактичні видатки за КЕКВ 1112", "d_5",
                              "Додаток 5.'Звіт про фактичні видатки за КЕКВ 1112 (грошове забезпечення) та "
                              "чисельність'"),
                separator(),
                window("Додаток 5.1 - Довідник", "d_5_1_spr"),
                payrollReport(
                    "Додаток 5.1 Звіт про чисельність і фактичні видатки на грошове забезпечення", "d_5_1",
                    "Додаток 5.1.'Звіт про чисельність і фактичні видатки на грошове забезпечення'"),
                separator(),
                window("Розшифровка до Додатка 5.1 - Довідник", "dr_5_1_spr"),
                payrollReport("Розшифровка до Додатка 5.1 інших додаткових виплат по видам і категоріях "
                              "особового складу",
                              "dr_5_1",
                              "Розшифровка інших додаткових виплат по видам і категоріях особового складу"),
                separator(),
                window("Додаток 6 - Довідник", "d_6_spr"),
                payrollReport("Додаток 6. Звіт про чисельність і фактичні видатки на заробітну плату", "d_6",
                              "Додаток 6. Звіт про чисельність і фактичні видатки на заробітну плату"),
                separator(),
                window("Розшифровка до Додатка 6 - Довідник", "dr_6_spr"),
                payrollReport("Розшифровка до Додатка 6. інших додаткових виплат", "dr_6",
                              "Розшифровка інщих додаткових виплат до Додатка 6."),
            },
    };
}

}  // namespace pelt::shell::menu
