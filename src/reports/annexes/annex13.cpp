/*
 * Declares annex 13 as data, the columns, totals, consolidation and print settings that the annex
 * framework reads, with no arithmetic here. A row is known by its number nstr and holds four
 * amounts, debit and credit at the start of the year and at the end of the period. The transfer
 * file and the start-of-year fill use the same column names, so a renamed column must change there
 * too.
 */
#include "reports/annexes/annexes.h"

namespace pelt::reports::annexes {

using namespace framework::annex;

AnnexDeclaration annex13() {
    // One list serves the sum, merge, rounding and thousands settings; a column added to it takes
    // part in all of them.
    const std::vector<std::string> amounts = {"b_d", "b_k", "e_d", "e_k"};
    const std::string start = "На початок року", end = "На кінець звітного періоду";
    AnnexDeclaration annex;
    annex.form = {.formName = "d_21_2004_1",
                  .table = "d_21_2004_1",
                  .c_str_name = "rad_d_21_2004_1",
                  .rowMode = framework::report::RowMode::Numbered,
                  .columns = {{"cname", "", 1, 40},
                              {"nstr", "Код рядка", 2, 6},
                              {"b_d", start + ": Д-т", 3, 16},
                              {"b_k", start + ": К-т", 4, 16},
                              {"e_d", end + ": Д-т", 5, 16},
                              {"e_k", end + ": К-т", 6, 16}},
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts,
                  .sendsToK = true};
    annex.caption = "Додаток 13";
    // nstr is the key of the consolidation and of the push-up below, so an edited number would
    // match another row or none.
    annex.readOnlyFields = {"nstr"};
    annex.filter = FilterKind::DateType;
    annex.allKpkOpening = true;
    annex.buttons = {.correct = true, .svTotalStr = true};
    annex.totals = {.kind = TotalKind::FixedRows,
                    .fields = amounts,
                    .fixed = {{.row = 130, .from = {131, 132, 133}}, {.row = 140, .from = {}, .upTo = 130}},
                    .onlyAboveZero = true};
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"nstr"}, .totalAfter = true};
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}}};
    annex.insertion = Insertion::Picker;
    annex.formPrint = {.layout = "d_21_2004_1",
                       .plainLayout = "_d_21_2004_1",
                       .innerJoinKpk = true,
                       .words = DateWords::NextDay,
                       .asksPrintDate = true,
                       .heading = PrintHeading{.from = 131, .to = 133, .text = "у тому числі:"}};
    // The heading before this stands over rows 131 to 133, the same rows that feed total 130.
    annex.subordinatePrint = LinePrint{.layout = "ad_21_2004_1", .amounts = amounts};
    return annex;
}

}  // namespace pelt::reports::annexes
