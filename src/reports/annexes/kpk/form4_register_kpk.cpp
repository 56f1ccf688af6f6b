/*
 * Adapts the general Form 4 register to reports by KPK. One function declares the grid, another
 * the build options, and the print combines those same options with its own date words. Building
 * and printing therefore agree on what the register contains, and an option changed in
 * form4KpkBuild() affects both.
 */
#include "reports/annexes/kpk/form4_register_kpk.h"

#include "framework/report/cells.h"
#include "reports/annexes/registers.h"

namespace pelt::reports::annexes::kpk {

framework::reg::RegisterDecl form4KpkRegister() {
    const std::string cash = "Касові видатки\n-----\n", actual = "Фактичні видатки\n-----\n",
                      repaid = "у т.ч. спрямовано на погашення заборгован. загального фонду";
    return {
        .formName = "r_f_4k",
        .caption = "Реєстр фінансових звітів ф.4 Про надходження і використання коштів спеціального фонду",
        .table = "r_form41",
        .source = "form41",
        .roundFields = {"zat", "ostn", "pzal", "ndoch", "finans", "rasx", "fakt", "ostk"},
        .builtByField = "built_by",
        .columns = {{"nstr", "№ з/п"},
                    {.field = "kpk",
                     .header = "КПК",
                     .editable = false,
                     .shown =
                         [](const db::Record& row) {
                             // Changes only the text on screen; the stored kpk stays numeric. The
                             // value -666 marks a line without a programme of its own and gets a
                             // caption, while 1011020 is shown as "1011020".
                             const std::int64_t kpk = framework::report::wholeOf(row["kpk"]);
                             return kpk == -666 ? std::string("у т.ч. натур") : std::to_string(kpk);
                         }},
                    {"zat", "Затвержено кошторисом на рік"},
                    {"zatvp", "Затверджено на відповідний період"},
                    {"ostn", "Залишок на початок року"},
                    {"pzal", "Перераховано залишок"},
                    {"zal", "Отримано залишок"},
                    {"ndoch", "Нараховано доходів"},
                    {"finans", "Надійшло доходів"},
                    {"rasx", cash + "усього"},
                    {"kvpz", cash + repaid},
                    {"fakt", actual + "усього"},
                    {"faktz", actual + repaid},
                    {"ostk", "Залишок на кінець року"},
                    {"frm", "Форма", false},
                    {"tp_cname", "Тип"}}};
}

// The builtBy value repeats the form name declared above, and the register's built_by field is
// where such a mark is held, so keep the two names equal.
Form4Build form4KpkBuild(text::Date date, int materialKind) {
    return {.date = date,
            .materialKind = materialKind,
            .builtBy = "r_f_4k",
            .periodApproval = true,
            .closingZat = Form4Build::ClosingZat::WhenClosingNotZero,
            .leftOutClasses = {3, 4, 5}};
}

// Starts from the general register's words and replaces only the month, which is the fourth word
// after day, year and quarter. For 31 January words[3] becomes "Січня", and for 28 February
// "Лютого"; from March on the word is left as received. The general list must therefore hold at
// least four words in that order.
std::vector<std::string> form4KpkDateWords(text::Date date) {
    std::vector<std::string> words = registerDateWords(date);
    if (date.month == 1) words[3] = "Січня";
    if (date.month == 2) words[3] = "Лютого";
    return words;
}

// The material kind is fixed at 1 here, so the print takes no such choice from its caller. The
// requisites are moved into the job.
print::PrintJob form4KpkPrint(const db::Table& reg, text::Date date, print::PrintRequisites requisites) {
    return form4RegisterJob(reg, form4KpkBuild(date, 1), form4KpkDateWords(date), "r_f_4_k_2010",
                            std::move(requisites));
}

}  // namespace pelt::reports::annexes::kpk
