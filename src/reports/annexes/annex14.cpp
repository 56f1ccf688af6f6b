/*
 * Declares annex 14 and ties it to the row arithmetic of annex14_rows. The declaration leaves the
 * totals to a hook, which annex14Hooks fills with totalBranchAccounts, while the correction runs
 * two further functions in a fixed order.
 */
#include "reports/annexes/annex14.h"

#include "reports/annexes/annex14_rows.h"

namespace pelt::reports::annexes {

using namespace framework::annex;

AnnexDeclaration annex14() {
    // The same five names stand in kCells of annex14_rows.cpp, which does the summing; a column
    // added only here would be left out of the roll-up.
    const std::vector<std::string> amounts = {"c1", "c2", "c3", "c4", "c5"};
    AnnexDeclaration annex;
    annex.form = {.formName = "d_akb",
                  .table = "dod_akb",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"kpk", "Коди програмної класифікації видатків держав-ного бюджету", 1, 8},
                              {"kekv", "КЕКВ", 2, 6},
                              {"c1", "Залишок коштів за станом на 01.01.2006", 3, 14},
                              {"c2",
                               "Кредиторська забор-гованість, пов'язана із заблокуванням коштів за станом на "
                               "01.01.2006",
                               4, 14},
                              {"c3", "Списана протягом року кредиторська заборгованість ", 5, 14},
                              {"c4", "Кредиторська заборгованість", 6, 14},
                              {"c5", "Залишок коштів", 7, 14}},
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts};
    annex.caption = "про рух коштів на рахунках відділень АКБ Україна";
    annex.filter = FilterKind::DateType;
    annex.allKpkOpening = true;
    annex.buttons = {.addList = false, .correct = true};
    // No fields or rows are listed here, since the hook knows its own columns.
    annex.totals = {.kind = TotalKind::Hook};
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"kpk", "kekv"}, .totalAfter = true};
    // The ancestors' reports: one row per programme and code that the children hold.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Merge, .key = {"kpk", "kekv"}}};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {
        .layout = "d_akb", .plainLayout = "_d_akb", .words = DateWords::ReportDate, .nominativeMonth = true};
    return annex;
}

AnnexHooks annex14Hooks() {
    AnnexHooks hooks;
    hooks.totalsOver = totalBranchAccounts;
    // Dropping comes first: an empty 9000, 9900 or 9990 still in the report would take a number
    // and push the later rows on by 10. Each call commits its own transaction, so the removal
    // stays even if the renumbering fails.
    hooks.correct = [](AnnexForm& form) {
        dropTotalParents(form.table(), form.condition());
        renumberBranchAccounts(form.table(), form.condition());
    };
    return hooks;
}

}  // namespace pelt::reports::annexes
