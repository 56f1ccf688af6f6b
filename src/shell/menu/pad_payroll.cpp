#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"

namespace pelt::shell::menu {

Pad padPayroll() {
    return Pad{
        .key = "payroll",
        .prompt = "Зарплатные отчеты",
        .shortcut = "Alt+W",
        .disabledWhen = DisabledWhen::noZar,
        .bars =
            {
                subPopup("Пенсионный",
                         {
                             greyed("Довідник типів"),
                             greyed("Довідник звіта"),
                             window("Отчет в ПФР", "pen_prek", {text("pen_head")}),
                             greyed("Додаток"),
                         }),
                window("Соцстрах", "strrax_new"),
                window("Безробіття", "straxx"),
                window("Травматизм", "strax"),
                subPopup("Звіти з праці",
                         {
                             window("Звіт з праці", "trud_mes"),
                             window("Звіт про використання робочого часу", "work_time"),
                             subPopup("Вибірки до звітів з праці",
                                      {
                                          window("Сумісники з інших підприємств", "it_sovm"),
                                          window("Лікарняні", "it_otp_boln"),
                                          window("Середня чисельність", "it_sredn_chisl"),
                                          window("Градація", "it_grad"),
                                      }),
                         }),
                subPopup("Заява-розрахунок для больничніх",
                         {window("Довідник", "bol_spr"), window("Звіт", "bol")}),
                subPopup("Податкова декларація з податку на доходи фіз. осіб",
                         {window("Довідник", "ndsf_spr"), window("Звіт", "ndsf")}),
                window("Інформація про стан виконання видатків по КЕКВ 2110, 2120", "inf_pre_form"),
            },
    };
}

}  // namespace pelt::shell::menu
