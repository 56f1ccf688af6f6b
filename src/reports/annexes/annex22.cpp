/*
 * Declares annex 22, a fixed list of regions with seven amounts and a total row, for two kinds of
 * period that differ in caption and print layout. The rows come from regionalSeedRows, and the
 * hook computes the closing balance from the other columns.
 */
#include "reports/annexes/annex22.h"

#include "framework/annex/regional_annex.h"
#include "framework/report/column_commands.h"

namespace pelt::reports::annexes {

using namespace framework::annex;

AnnexDeclaration annex22(std::int64_t mk) {
    const std::vector<std::string> amounts = {"zat", "zal", "per", "nad", "kas", "fakt", "zal_k"};
    AnnexDeclaration annex;
    annex.form = {.formName = "d_21",
                  .table = "dod_21",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"cname", "Області", 1, 30},
                              {"zat", "Затверджено кошторисом на рік", 2, 14},
                              {"zal", "Залишок на початок року", 3, 14},
                              {"per", "Перераховано залишок", 4, 14},
                              {"nad", "Надійшло коштів", 5, 14},
                              {"kas", "Касові видатки - усього", 6, 14},
                              {"fakt", "Фактичні видатки - усього", 7, 14},
                              {"zal_k", "Залишок на кінець звітного періоду", 8, 14}},
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .allKpkFields = amounts,
                  .mergeFields = amounts,
                  .nullFields = amounts};
    // The period kind 3 selects the caption here and the layout below; both tests must stay in
    // step.
    annex.caption = mk == 3 ? "Додаток 37" : "Додаток 22";
    annex.readOnlyFields = {"cname"};
    annex.filter = FilterKind::DateTypeKpk;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.fixedBudgetKind = 3;
    annex.allKpkOpening = true;
    // Single rows can be neither inserted nor deleted by button, since the list of regions is
    // given by the seeds.
    annex.buttons = {.insert = false, .deleteOne = false, .addList = false};
    annex.seeds.rows = framework::annex::regionalSeedRows("cname");
    annex.seeds.onOpening = true;
    // Deleting everything brings the seeded rows back, so the report is not left without its
    // regions.
    annex.seeds.afterDeleteAll = true;
    // The total row is found by its name and, unlike in annex 25, added when missing.
    annex.totals = {
        .kind = TotalKind::ByName, .fields = amounts, .name = "Всього", .row = 9999, .insertMissing = true};
    annex.consolidation = {.kind = ConsolidationKind::MergeEvery};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {.layout = mk == 3 ? "dod_21" : "_dod_21", .innerJoinKpk = true};
    return annex;
}

AnnexHooks annex22Hooks() {
    return {.totals = [](AnnexForm& form) {
        // An opening zal of 100 with nad 50 and kas 30 gives zal_k 120. The columns per and fakt
        // take no part.
        framework::report::seterest(form.table(), form.condition(), "zal", "nad", "kas", "zal_k", 0);
    }};
}

}  // namespace pelt::reports::annexes
