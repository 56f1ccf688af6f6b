/*
 * Builds the declarations of two list annexes, 32 and 17, as plain data for the annex framework.
 * Both functions describe their own table, columns and amount fields, pass them to agreementList
 * for the settings they share, and then add to the returned value: buttons, insertion, print
 * layouts and, for annex 32 alone, the carrying up and the print of the subordinates' lines. No
 * state is kept, so each call gives a new, independent declaration.
 */
#include "reports/annexes/kpk/list_annexes.h"

namespace pelt::reports::annexes::kpk {

using namespace framework::annex;

namespace {

// The window both lists share: no totals, no all-programme build, the subordinates' rows appended.
AnnexDeclaration agreementList(framework::report::FormDeclaration form, std::string caption) {
    // Members not set here keep the defaults of AnnexDeclaration, so whatever an annex needs
    // beyond the shared window has to be set by its own function after the call.
    AnnexDeclaration annex;
    annex.form = std::move(form);
    // The next two settings follow the move because assigning the form replaces the whole member;
    // set earlier, they would be lost.
    annex.form.c_str_name = "";
    annex.form.rowMode = framework::report::RowMode::KekvOneKpk;
    annex.caption = std::move(caption);
    annex.filter = FilterKind::DateTypeKpk;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.fixedBudgetKind = 0;
    annex.allKpkOpening = true;
    annex.consolidation = {.kind = ConsolidationKind::ListKept, .fromOrg = "uorg"};
    annex.formPrint.nominativeMonth = true;
    return annex;
}

}  // namespace

AnnexDeclaration annex32() {
    // One list serves as the amount, merged, rounded and divided fields, and again in the
    // subordinates' print below, so a name added here takes part in all of them; it needs a column
    // as well.
    const std::vector<std::string> amounts = {"n1", "n2"};
    // The number and date headings share this prefix and differ only in their last word.
    const std::string agreement = "Угода про грант " + std::string(47, '-') + " ";
    AnnexDeclaration annex =
        agreementList({.formName = "d_29y_n",
                       .table = "d_29y_n",
                       .columns = {{"c1", "Назва станов МФО або країн-донорів гранту", 1, 30},
                                   {"c2", agreement + "номер", 2, 16},
                                   {"d1", agreement + "дата", 3, 10},
                                   {"c3", "Назва заходу", 4, 30},
                                   {"c4", "Мета використування гранту", 5, 30},
                                   {"n1", "Затверджено кошторисом на рік*", 6, 16},
                                   {"n2", "Сума використаного гранту", 7, 16}},
                       .amountFields = amounts,
                       .mergeFields = amounts,
                       .roundFields = amounts,
                       .div1000Fields = amounts},
                      "Додаток 32");
    annex.buttons = {.addList = false, .svTotalStr = true};
    annex.insertion = Insertion::BlankKpkPeriod;
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Append}};
    annex.formPrint.layout = "_d_29y_n_2010";
    annex.subordinatePrint = LinePrint{
        .layout = "ad_29y_n_2010", .amounts = amounts, .texts = {"d1", "c2", "c3", "c4"}, .orderText = "d1"};
    return annex;
}

AnnexDeclaration annex17() {
    // In this table n1 is the agreement's number, not an amount as in annex 32, so it stays out of
    // the merging and rounding.
    const std::vector<std::string> amounts = {"n2", "n3"};
    AnnexDeclaration annex =
        agreementList({.formName = "d_17",
                       .table = "d_17",
                       .columns = {{"cname", "Назва міжнародних фінансових організацій", 1, 30},
                                   {"n1", "Договір про позику " + std::string(32, '-') + " номер", 2, 12},
                                   {"d1", "Договір про позику " + std::string(24, '-') + " дата", 3, 10},
                                   {"s1", "Назва заходу", 4, 30},
                                   {"s2", "Мета використання позики", 5, 30},
                                   {"n2", "Затверджено кошторисом на рік *", 6, 16},
                                   {"n3", "Сума використаної позики", 7, 16}},
                       .amountFields = amounts,
                       .mergeFields = amounts,
                       .roundFields = amounts,
                       .div1000Fields = amounts},
                      "Довідка про позики міжнародних фінансових організацій");
    // svTotalStr and pushUp keep their defaults here, whereas annex 32 sets both.
    annex.buttons = {.addList = false};
    annex.insertion = Insertion::BlankKpkPeriod;
    annex.formPrint.layout = "dod17_km";
    annex.formPrint.plainLayout = "_dod17_km";
    return annex;
}

}  // namespace pelt::reports::annexes::kpk
