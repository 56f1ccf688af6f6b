/*
 * Declares annex 25, a list of bank accounts with one amount each, closed by a total row; it has
 * no hooks and no arithmetic of its own.
 */
#include "reports/annexes/annexes.h"

namespace pelt::reports::annexes {

using namespace framework::annex;

AnnexDeclaration annex25() {
    // The only summed column; the account number and the other columns are texts.
    const std::vector<std::string> amount = {"sum"};
    AnnexDeclaration annex;
    annex.form = {.formName = "dod_29",
                  .table = "dod_29",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"cname", "Назва установи банку", 2, 40},
                              {"nrax", "Номер рахунку", 3, 14},
                              {"sum", "Сума", 4, 14},
                              {"dgerelo", "Джерела утворення", 5, 30},
                              {"primitka", "Примітка", 6, 30}},
                  .amountFields = amount,
                  .sumFields = amount,
                  .roundFields = amount,
                  .div1000Fields = amount};
    annex.caption = "Додаток 25";
    annex.filter = FilterKind::DateTypeKpk;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.buttons = {.addList = false, .svTotalStr = true};
    // No insertMissing is set here, so adding an absent total row is left to the setting's
    // default.
    annex.totals = {.kind = TotalKind::ByName, .fields = amount, .name = "Усього", .row = 9999};
    // Has no key, unlike annexes 13 and 14: the subordinates' rows are listed one after another
    // and numbered in steps of 10, with uorg named as the source of the organisation.
    annex.consolidation = {.kind = ConsolidationKind::ListRenumbered, .fromOrg = "uorg", .step = 10};
    annex.insertion = Insertion::NextRowNumber;
    annex.formPrint = {.layout = "_dod_29_2010", .innerJoinKpk = true, .words = DateWords::NextDay};
    // The texts are named beside the amount so that the account, its source and the note are part
    // of this print too.
    annex.subordinatePrint =
        LinePrint{.layout = "adod_29_2010", .amounts = amount, .texts = {"nrax", "dgerelo", "primitka"}};
    return annex;
}

}  // namespace pelt::reports::annexes
