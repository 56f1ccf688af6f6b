/*
 * Declares the regional annex of debts held in d_25. Its thirteen amount fields are not written
 * out but numbered from the list of captions, and the finished form goes through
 * regionalDeclaration before the settings particular to this annex are added.
 */
#include "reports/annexes/unused/regional_form.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;

AnnexDeclaration budgetDebts(std::int64_t mk) {
    const std::string debit = "Дебіторська заборгованість: ", credit = "Кредиторська заборгованість: ",
                      obligations = "Зареєстровані фінансові зобовязання на кінець звітного періоду: ";
    // The position of a caption fixes its field: the first belongs to f1, the last to f13.
    // Inserting or moving one shifts the meaning of the stored columns after it, and also of the
    // pairs f1/f2 and f5/f6 named in regionalAnnexes.
    const std::vector<std::string> captions = {debit + "на початок року",
                                               debit + "на звітну дату усього",
                                               debit + "на звітну дату прострочена",
                                               debit + "на звітну дату списана",
                                               credit + "на початок року усього",
                                               credit + "на звітну дату усього",
                                               credit + "на звітну дату у тому числі бюджетна",
                                               credit + "на звітну дату у тому числі небюджетна",
                                               credit + "на звітну дату прострочена",
                                               credit + "на звітну дату: термін оплати якої не настав",
                                               credit + "на звітну дату: списана",
                                               obligations + "усього",
                                               obligations + "з них кредиторська заборгованість"};
    RegionalForm form{.formName = "d_25",
                      .table = "d_25",
                      .caption = "Додаток 26",
                      .annualCaption = "Додаток 41",
                      .nameField = "oblast",
                      .numbered = true,
                      .layout = "dod_25",
                      .kpkAliases = {"kpk_n", "kpk", "ckpk_n"}};
    // Fills amounts and columns side by side, so both hold the same fields in the same order. With
    // i = 4 the field is f5, captioned as the credit debt at the start of the year.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        form.amounts.push_back("f" + std::to_string(i + 1));
        form.columns.push_back({form.amounts.back(), captions[i], 0, 14});
    }
    // The form is passed without a move because its amounts are needed again for the subordinate
    // print below.
    AnnexDeclaration annex = regionalDeclaration(form, mk);
    annex.buttons.svTotalStr = true;
    // radField names the same column as the form's nameField, so the two have to change together.
    annex.subordinatePrint = LinePrint{.layout = "ad_25", .amounts = form.amounts, .radField = "oblast"};
    return annex;
}

}  // namespace pelt::reports::annexes::unused
