#include <array>

#include "shell/menu/bar_builders.h"
#include "shell/menu/procedures.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

namespace {

constexpr int kAnnual = 3;

struct PeriodAnnexRow {
    PeriodAnnex annex;
    const char* quarterlyPrompt;
    const char* annualPrompt;  // nullptr: worded as in the quarterly popup
    const char* form;
    const char* caption;
    int m;
    const char* adiTp;  // nullptr: none
    std::optional<int> budget;
};

constexpr std::array<PeriodAnnexRow, 12> kPeriodAnnexes{{
    {PeriodAnnex::d_32y,
     "Додаток 19 (Про суми дебіторської та кредиторської заборгованості установи за операціями, яки не "
     "відображаються у формі №7д та №7м)",
     nullptr, "d_32y", "Додаток 19", 1, "1", 0},
    {PeriodAnnex::dod_29,
     "Додаток 25 (Про залишки бюджетних коштів на інших поточних рахунках в установах банків)", nullptr,
     "dod_29", "Додаток 25", 1, "1", 0},
    {PeriodAnnex::d_20, "Додаток 26 (Про депозитні операції)", nullptr, "d_20", "Додаток 26", 1, "1", 0},
    {PeriodAnnex::dod15_n, "Додаток 28 (Про причини виникнення простроченої дебіторської заборгованості )",
     nullptr, "dod15_n", "Додаток 28", 3, "1", std::nullopt},
    {PeriodAnnex::dod17_n, "Додаток 29 (Про причини виникнення простроченої кредиторської заборгованості)",
     "Додаток 29 (Довідка про виникнення кредиторської заборгованості", "dod17_n", "Додаток 29", 3, "1",
     std::nullopt},
    {PeriodAnnex::d_30, "Додаток 30 (Про виконання закону про Державний бюджет України на відповідний рік)",
     nullptr, "d_30", "Додаток 30", 2, "2", 0},
    {PeriodAnnex::d_28y_n,
     "Додаток 31 (Про направлення асигнувань розпорядникам бюджетних коштів, які належать до сфери "
     "управління "
     "інших головних розпорядників)",
     nullptr, "d_28y_n", "Додаток 31", 0, nullptr, 1},
    {PeriodAnnex::d_29y_n, "Додаток 32 Про використання іноземних грантів)",
     "Додаток 32 (Про використання іноземних грантів)", "d_29y_n", "Додаток 32", 1, "1", 1},
    {PeriodAnnex::d_232y, "Додаток 33 (Про дебіторську заборгованість)",
     "Додаток 33 (Довідка про дебіторську заборгованість)", "d_232y", "Додаток 33", 1, nullptr, std::nullopt},
    {PeriodAnnex::dod_16, "Додаток 34 (Довідка про небюджетну кредиторську заборгованість)", nullptr,
     "dod_16", "Додаток 34", 1, nullptr, std::nullopt},
    {PeriodAnnex::dod_34, "Додаток 35 (Довідка про розподіл видатків на центрю заходи)", nullptr, "dod_34",
     "Додаток 35", 2, "1", 0},
    {PeriodAnnex::dod_38, "Додаток 38 (Довідка надання адміністративних послуг)", nullptr, "dod_38",
     "Додаток 38", 1, nullptr, std::nullopt},
}};

// periodAnnexBar looks rows up by the enumerator's value.
static_assert([] {
    for (std::size_t i = 0; i < kPeriodAnnexes.size(); ++i) {
        if (static_cast<std::size_t>(kPeriodAnnexes[i].annex) != i) return false;
    }
    return true;
}());

}  // namespace

Bar explanatoryNoteBar(std::string prompt, std::string templatePath) {
    return procedure(std::move(prompt), procedures::print_explanatory_note, {text(std::move(templatePath))},
                     {"dod17_pre"});
}

Bar inDevelopmentBar(std::string prompt) {
    return procedure(std::move(prompt), procedures::report_in_development);
}

Bar periodAnnexBar(PeriodAnnex annex, int period) {
    const auto& row = kPeriodAnnexes[static_cast<std::size_t>(annex)];
    const char* prompt = period == kAnnual && row.annualPrompt ? row.annualPrompt : row.quarterlyPrompt;
    return report(prompt, {.form = row.form,
                           .caption = row.caption,
                           .m = row.m,
                           .allKpk = true,
                           .adiTp = row.adiTp ? std::optional<std::string>(row.adiTp) : std::nullopt,
                           .budget = row.budget,
                           .period = period});
}

std::vector<Bar> annexes28To38(int period) {
    std::vector<Bar> bars;
    for (auto annex : {PeriodAnnex::dod15_n, PeriodAnnex::dod17_n, PeriodAnnex::d_30, PeriodAnnex::d_28y_n,
                       PeriodAnnex::d_29y_n, PeriodAnnex::d_232y, PeriodAnnex::dod_16, PeriodAnnex::dod_34}) {
        bars.push_back(periodAnnexBar(annex, period));
    }
    bars.push_back(inDevelopmentBar("Додаток 36 (Довідка про стан фінансових казначейських векселів)"));
    bars.push_back(periodAnnexBar(PeriodAnnex::dod_38, period));
    return bars;
}

}  // namespace pelt::shell::menu
