/*
 * Declares the regional annex kept in dod_26_j and lists the regional annexes together with their
 * field pairs. The declaration itself is assembled by regionalDeclaration from the form given here
 * and the caller's mk.
 */
#include "reports/annexes/unused/regional_form.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;

AnnexDeclaration annexByRegion(std::int64_t mk) {
    // Shared start of the last two captions, which differ only in what follows the colon.
    const std::string obligations = "Зареєстровані фінансові зобовязання на кінець звітного періоду";
    return regionalDeclaration(
        {.formName = "d_26",
         .table = "dod_26_j",
         .caption = "Додаток 27",
         .annualCaption = "Додаток 42",
         .columns = {{"d_n", "Дебіторська заборгованість: на початок року", 0, 16},
                     {"d_z", "Дебіторська заборгованість: на звітну дату", 0, 16},
                     {"k_n", "Кредиторська заборгованість: на початок року", 0, 16},
                     {"k_z", "Кредиторська заборгованість: на звітну дату", 0, 16},
                     {"vsego", obligations + ": усього", 0, 16},
                     {"kred", obligations + ": з них: кредиторська заборгованість", 0, 16}},
         .amounts = {"d_n", "d_z", "k_n", "k_z", "vsego", "kred"},
         .total = "Всього",
         .layout = "obl",
         .kpkAliases = {"ckpk_j"}},
        mk);
}

// Each entry is a declaring function and its pairs of fields. A pair names the start-of-year and
// the reporting-date column of one debt, as f5 and f6 do for the credit debt in budgetDebts, so
// renumbering those columns means changing the pairs here. An empty list means the annex has no
// such pairs.
std::vector<RegionalAnnex> regionalAnnexes() {
    return {{annexByRegion, {{"d_n", "d_z"}, {"k_n", "k_z"}}},
            {budgetDebts, {{"f1", "f2"}, {"f5", "f6"}}},
            {generalFund, {}},
            {serviceFees, {}},
            {otherReceipts, {}},
            {programmes, {}},
            {loans, {}},
            {deposits, {}}};
}

}  // namespace pelt::reports::annexes::unused
