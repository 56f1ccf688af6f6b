#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

namespace {

constexpr int kAnnual = 3;

// The annual forms open the parameter dialog with m 1, all KPK and class "1".
Bar annualForm(std::string prompt, std::string form, std::string caption) {
    return report(
        std::move(prompt),
        {.form = std::move(form), .caption = std::move(caption), .m = 1, .allKpk = true, .adiTp = "1"});
}

std::vector<Bar> unusedAnnualBars() {
    return {
        greyed("Додаток 27 (Щодо заборгованості АКБ)"),
        report("Додаток 47 (Довідка про операції бюджетних установ іх надання та повернення кредитів)",
               {.form = "dod_29",
                .caption = "Додаток 24",
                .m = 1,
                .allKpk = true,
                .budget = 0,
                .period = kAnnual}),
        report("Додаток 35 (Довідка про надходження і використання коштів загального фонду)",
               {.form = "d_19_j", .caption = "Додаток 35", .allKpk = true, .adiTp = "1"}),
        report("Додаток 36 (Довідка про надходження і використання коштів, отриманих як плата за послуги)",
               {.form = "dod_20", .caption = "Додаток 36", .allKpk = true, .adiTp = "1"}),
        report("Додаток 46 (Реєстр форм звітів про заборгованість бюджетних установ)",
               {.form = "r_f_7",
                .caption = "Реестр форм звітів про надходження і використання коштів спеціального фонду",
                .m = 1,
                .adiTp = "0"}),
        assigning(
            "qvartal", logical(false),
            report("Додаток 45 (Реєстр форм звітів про надходження і використання коштів спеціального фонду)",
                   {.form = "r_f_4",
                    .caption = "Реестр форм звітів про заборгованість бюджетних установ",
                    .m = 1,
                    .adiTp = "2"})),
        assigning(
            "qvartal", logical(false),
            report("Додаток 44 (Реєстр форм звітів про надходження і використання коштів загального фонду)",
                   {.form = "r_f_2",
                    .caption = "Реєстр форм звітів про надходження і використання коштів загального фонду",
                    .m = 1,
                    .adiTp = "0"})),
        report("Додаток 43 (Довідка щодо виконання розпису витрат спеціального фонду Державного бюджету "
               "України за "
               "програмами)",
               {.form = "d_43", .caption = "Додаток 43", .m = 1, .allKpk = true}),
        report("Додаток 42 (Довідка про заборгованість за окремими програмами)",
               {.form = "d_26", .caption = "Додаток 42", .allKpk = true}),
        report("Додаток 41 (Про заборгованість за бюджетними коштами)",
               {.form = "d_25", .caption = "Додаток 41", .allKpk = true}),
        report(
            "Додаток 40 (Довідка про надходження і використання інших надходжень спеціального фонду (позики "
            "міжнародних фінансових організацій))",
            {.form = "d_24_j", .caption = "Додаток 40", .allKpk = true, .adiTp = "1"}),
        report("Додаток 39 (Довідка про надходження і використання коштів, отриманих на виконання програм "
               "соціально-економічного та культурного розвитку)",
               {.form = "dod_23", .caption = "Додаток 39", .allKpk = true, .adiTp = "1"}),
        report("Додаток 38 (Довідка про надходження і використання інших надходжень спеціального фонду)",
               {.form = "dod_22", .caption = "Довідка 38", .allKpk = true, .adiTp = "1"}),
        report("Додаток 37 (Довідка про надходження і використання коштів, отриманих за інші джерела власних "
               "надходжень)",
               {.form = "d_21", .caption = "Додаток 37", .allKpk = true, .adiTp = "1"}),
        report("Додаток 29 old(Розшифровка кредиторської заборгованості)",
               {.form = "d_30y_n", .caption = "Додаток 29", .allKpk = true}),
        window("Додаток 15 (Порядок здійснення річних остаточних оборотів)", "dod15_pre",
               {text("dod15"), text("Додаток 15")}),
    };
}

std::vector<Bar> annualAnnexBars() {
    std::vector<Bar> bars{
        annualForm("Додаток 3 (Про рух грошових коштів)", "d_groshi_y", "Додаток 3"),
        greyed("Додаток 13 (Про виконання кошторису Фонду)"),
        explanatoryNoteBar("Додаток 15 (Пояснювальна записка до річного фінансового звіту)",
                           "SAB\\dod14y.sab"),
        periodAnnexBar(PeriodAnnex::d_32y, kAnnual),
        window("Додаток 20 (Довідка про залишки коштів загального та спеціального...)", "dovidka_pre",
               {text("dovidka"), text("Додаток 20")}),
        window("Додаток 21 (Довідка про залишки коштів на інших рахунках)", "dovidka_pre",
               {text("dovidka5"), text("Додаток 21")}),
        annualForm("Додаток 22 (Про залишки коштів загального та спеціального фондів державного бюджету "
                   "реєстраційних  та поточних рахунках установ)",
                   "d_3y", "Додаток 22"),
        annualForm(
            "Додаток 23 (Про залишки коштів заг. та спец. фондів державного бюджету на реєстраційних та "
            "поточних рахунках повідомчих бюдж. установ)",
            "d_4y", "Додаток 23"),
        report("Додаток 24 (Довідка про залишки коштів в іноземній валюті)", {.form = "d_16",
                                                                              .caption = "Додаток 24",
                                                                              .m = 1,
                                                                              .allKpk = true,
                                                                              .adiTp = "1",
                                                                              .budget = 0,
                                                                              .period = kAnnual}),
        periodAnnexBar(PeriodAnnex::dod_29, kAnnual),
        periodAnnexBar(PeriodAnnex::d_20, kAnnual),
        annualForm("Додаток 27 (Довідка про сплату до бюджету штрафів)", "d_18", "Довідка 27"),
    };
    auto run = annexes28To38(kAnnual);
    bars.insert(bars.end(), std::make_move_iterator(run.begin()), std::make_move_iterator(run.end()));
    bars.push_back(subPopup("Невживані звіти", unusedAnnualBars()));
    return bars;
}

}  // namespace

Pad padAnnual() {
    return Pad{
        .key = "annual",
        .prompt = "Річні",
        .shortcut = "Alt+6",
        .disabledWhen = DisabledWhen::menuAccesOrOsn,
        .bars =
            {
                window("Форма №5 - довідник", "d_14y_spr"),
                annualForm("Форма №5", "d_14y_1", "Форма №5 - перша частина"),
                separator(),
                window("Форма №6 - довідник", "d_15y_spr"),
                annualForm("Форма №6", "d_15y_1", "Форма №6 - перша частина"),
                separator(),
                subPopup("Додатки і області", annualAnnexBars()),
                separator(),
                window("Форма №9 - довідник", "d_22y_spr"),
                annualForm("Форма №9", "d_22y", "Форма №9"),
                window("Форма №14 - довідник", "d_26y_n_spr"),
                annualForm("Форма №14", "d_26y_n", "Додаток 14"),
                window("Форма №15 - довідник", "d_2y_spr"),
                // The third letter of the prompt is a Latin "p".
                annualForm("Фоpма №15", "d_2y", "Форма №15"),
            },
    };
}

}  // namespace pelt::shell::menu
