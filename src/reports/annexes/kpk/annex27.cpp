/*
 * Declares a plain list of fines with one amount, ssum, and no hooks of its own: totals,
 * consolidation and carrying up are chosen by settings alone.
 */
#include "reports/annexes/kpk/annex27.h"

namespace pelt::reports::annexes::kpk {

using namespace framework::annex;

AnnexDeclaration annex27() {
    // The same single field serves totals, merging, rounding and division by 1000, so an amount
    // added here joins each of them but still needs its own column.
    const std::vector<std::string> amounts = {"ssum"};
    AnnexDeclaration annex;
    annex.form = {.formName = "d_18",
                  .table = "dod_18",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"cname", "Назва контролюючого органу", 1, 30},
                              {"ssum", "Сума сплаченого штрафу", 2, 16},
                              {"pidstava", "Підстава для накладення штрафу", 3, 30},
                              {"vuna", "Винні особи", 4, 30}},
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts};
    annex.caption = "Додаток 27";
    annex.filter = FilterKind::DateType;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.buttons = {.addList = false};
    // The total row is known by its text in cname, not by a number, and insertMissing adds it to a
    // list that has none.
    annex.totals = {.kind = TotalKind::ByName,
                    .fields = amounts,
                    .name = "Усього:",
                    .nameField = "cname",
                    .insertMissing = true};
    annex.consolidation = {.kind = ConsolidationKind::ListKept, .fromOrg = "uorg"};
    // Appending does not merge rows by a key, so leftOut names 9999 to keep it out of what is
    // carried up.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Append, .leftOut = {9999}}};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {.layout = "d_18", .words = DateWords::ReportDate, .nominativeMonth = true};
    return annex;
}

}  // namespace pelt::reports::annexes::kpk
