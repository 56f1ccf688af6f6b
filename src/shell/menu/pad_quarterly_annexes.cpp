#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

namespace {

// Annexes no longer in force, still reachable.
std::vector<Bar> unusedQuarterlyBars() {
    return {
        report("Додаток 12 (Довідка про дебіторську заборгованість)",
               {.form = "d_232y", .caption = "Додаток 12 (Довідка про дебіторську заборгованість)", .m = 1}),
        report("Додаток 17 (Довідка про позики міжнародних фінансових організацій)",
               {.form = "d_17",
                .caption = "Довідка про позики міжнародних фінансових організацій(Додаток 17)",
                .allKpk = true,
                .adiTp = "1"}),
        assigning("_dk", number(1),
                  report("Додаток 20 (Розшифровка просточеної дебіторської заборговості)",
                         {.form = "d_20k",
                          .caption = "Розшифровка просточеної дебіторської заборговості(Додаток 20)",
                          .m = 1,
                          .allKpk = true})),
        report("Інформація про рух коштів на рахунках відділень АКБ Україна",
               {.form = "d_akb", .caption = "Додаток 14", .m = 1, .adiTp = "1", .adiTpOnlyWithChk = true}),
        report("ДОВІДКА ПРО ОПЕРАЦІЇ В ІНОЗЕМНІЙ ВАЛЮТІ",
               {.form = "d_inval", .caption = "ДОВІДКА ПРО ОПЕРАЦІЇ В ІНОЗЕМНІЙ ВАЛЮТІ", .adiTp = "1"}),
        assigning("_dk", number(2),
                  report("Додаток 21 (Розшифровка просточеної кредиторська заборговості)",
                         {.form = "d_20k",
                          .caption = "Розшифровка просточеної кредиторська заборговості(Додаток 21)",
                          .allKpk = true})),
        report("Додаток 15", {.form = "dov_15", .caption = "Додаток 15", .m = 1}),
        report("Додаток 15",
               {.form = "d_29y_n", .caption = "Додаток 15", .m = 1, .allKpk = true, .adiTp = "1"}),
        report("Додаток 18", {.form = "dov_20", .caption = "Додаток 18", .m = 4, .allKpk = true}),
        report("Додаток 23", {.form = "dod_22", .caption = "Додаток 23", .allKpk = true, .adiTp = "1"}),
        report("Додаток 24", {.form = "dod_23",
                              .caption = "Додаток 24",
                              .allKpk = true,
                              .adiTp = "1",
                              .budget = 1,
                              .period = 1}),
        report("Додаток 25", {.form = "d_24_j",
                              .caption = "Додаток 25",
                              .allKpk = true,
                              .adiTp = "1",
                              .budget = 0,
                              .period = 1}),
        report("Додаток 26",
               {.form = "d_25", .caption = "Додаток 26", .allKpk = true, .budget = 0, .period = 1}),
        assigning(
            "qvartal", number(1),
            report("Додаток 29",
                   {.form = "r_f_2", .caption = "Реестр фінансових звітів ф.№2", .m = 1, .adiTp = "1"})),
        report("Додаток 27",
               {.form = "d_26", .caption = "Додаток 27", .allKpk = true, .budget = 0, .period = 1}),
        report("Додаток 30",
               {.form = "r_f_4k", .caption = "Реестр фінансових звітів ф.№4 (2007)", .m = 1, .adiTp = "2"}),
        report("Додаток 31",
               {.form = "r_f_7k", .caption = "Реестр фінансових звітів ф.№7", .m = 1, .adiTp = "0"}),
        window("Додаток 5 (Про залишки коштів на інших рахунках, відкритих в органах Державного казначейства "
               "України)",
               "dovidka_pre", {text("dovidka5_08"), text("Додаток 5")}),
        window("Додаток 6 (Розшифровка суми коштів, які зберігаються на поточних рахунках в установах банків "
               "станом на)",
               "dovidka_pre", {text("dovidka6_08"), text("Додаток 6")}),
        report(
            "Додаток 13 (Про суми дебіторської та кредиторської заборгованості установи)",
            {.form = "d_21_2004_1", .caption = "Додаток 13", .m = 1, .adiTp = "1", .adiTpOnlyWithChk = true}),
        report("Додаток 16 (Про суми кредиторської заборгованості, які включено до форми  № 7д.1, №7м.1)",
               {.form = "d_30y_n", .caption = "Додаток 16", .allKpk = true}),
        report(
            "Додаток 19 (Про причини виникнення простроченої кредиторської заборгованості загального фонду)",
            {.form = "dov_21",
             .caption = "Додаток 19",
             .allKpk = true,
             .adiTp = "1",
             .budget = 0,
             .period = 1}),
        report(
            "Додаток 20 (Про надходження та використання коштів загального фонду в територіальному розрізі)",
            {.form = "d_19_j",
             .caption = "Додаток 20",
             .allKpk = true,
             .adiTp = "1",
             .budget = 0,
             .period = 1}),
        report(
            "Додаток 21 (Про надходження і використання коштів, отриманих як плата за послуги, що надаються "
            "бюджетними установами)",
            {.form = "dod_20",
             .caption = "Додаток 21",
             .allKpk = true,
             .adiTp = "1",
             .budget = 0,
             .period = 1}),
        report("Додаток 22 (Про надходження і використання коштів, отриманих за іншими джерелами власних "
               "надходжень бюджетних установ)",
               {.form = "d_21",
                .caption = "Додаток 22",
                .allKpk = true,
                .adiTp = "1",
                .budget = 0,
                .period = 1}),
        window("Додаток 4 (Інформація про надходження коштів отриманих за іншими джерелами власних)",
               "dovidka_pre", {text("dovidka4_08"), text("Додаток 4")}),
        report("Додаток 18 (Про рух грошових коштів)",
               {.form = "d_groshi_y", .caption = "Додаток 18", .m = 1, .allKpk = true, .adiTp = "1"}),
    };
}

}  // namespace

Pad padQuarterlyAnnexes() {
    constexpr int kQuarterly = 1;
    Pad pad{
        .key = "quarterly_annexes",
        .prompt = "Додатки квартальні",
        .shortcut = "Alt+4",
        .disabledWhen = DisabledWhen::menuAccesOrOsn,
        .bars =
            {
                greyed("Додаток 12 (Щодо виконання розпису витрат спеціального фонду Державного бюджету)"),
                greyed("Додаток 13 (Про виконання кошторису Фонду)"),
                explanatoryNoteBar("Додаток 15 (Пояснювальна записка)", "SAB\\dod14.sab"),
                periodAnnexBar(PeriodAnnex::d_32y, kQuarterly),
                report("Додаток 24 (Про залишки коштів в іноземній валюті)",
                       {.form = "d_16", .caption = "Додаток 24", .m = 1, .allKpk = true, .adiTp = "1"}),
                periodAnnexBar(PeriodAnnex::dod_29, kQuarterly),
                periodAnnexBar(PeriodAnnex::d_20, kQuarterly),
            },
    };
    auto& bars = pad.bars;
    auto run = annexes28To38(kQuarterly);
    bars.insert(bars.end(), std::make_move_iterator(run.begin()), std::make_move_iterator(run.end()));
    bars.push_back(subPopup("Невживані звіти", unusedQuarterlyBars()));
    return pad;
}

}  // namespace pelt::shell::menu
