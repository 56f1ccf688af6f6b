/*
 * Sets up an annex whose rows are matched by kvk, and the three hooks that combine and close it.
 * The declaration holds the amount list and the number of the total row; the hooks read both back
 * from the running form, so a change in the declaration reaches the merge as well. Merging
 * subordinates and summing programmes both go through the kvk merge, which renumbers the ordinary
 * rows, while the totals hook only touches the mark of the total row.
 */
#include "reports/annexes/kpk/annex31.h"

#include <algorithm>

#include "framework/report/cells.h"
#include "reports/annexes/kpk/kvk_merge.h"

namespace pelt::reports::annexes::kpk {

using namespace framework::annex;

AnnexDeclaration annex31() {
    // All four amounts are merged, rounded and scaled, though only n2 has a column and a total.
    const std::vector<std::string> amounts = {"n1", "n2", "n3", "n4"};
    AnnexDeclaration annex;
    annex.form = {.formName = "d_28y_n",
                  .table = "d_28y",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"cname", "Виконавець програми", 1, 40},
                              {"kvk", "КВК", 2, 6},
                              {"nstr", "Код рядка", 3, 8},
                              {"n2", "Направлено асигнувань за звітний період (рік)", 5, 16}},
                  .amountFields = amounts,
                  .sumFields = {"n2"},
                  .allKpkFields = amounts,
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts};
    annex.caption = "Додаток 31";
    annex.filter = FilterKind::DateTypeKpk;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.allKpkOpening = true;
    annex.buttons = {.addList = false, .svTotalStr = true, .kpkTotalStr = true};
    // The total row is recognised by nstr 9999. Renumbering gives the other rows 10, 20, 30 and so
    // on, and no multiple of 10 equals 9999, so the two cannot collide.
    annex.totals = {.kind = TotalKind::ByNumber,
                    .fields = {"n2"},
                    .name = "Всього",
                    .nameField = "cname",
                    .row = 9999,
                    .insertMissing = true};
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"kvk"}};
    annex.insertion = Insertion::BlankKpkPeriod;
    annex.formPrint = {.layout = "_d_28y_n_2010", .nominativeMonth = true};
    annex.subordinatePrint = LinePrint{.layout = "ad_28y_n_2010", .amounts = amounts, .orderNumber = "kvk"};
    annex.kpkPrint = LinePrint{.layout = "ad_28y_n_2010", .amounts = amounts, .orderNumber = "kvk"};
    return annex;
}

AnnexHooks kvkHooks() {
    AnnexHooks hooks;
    // Built anew at each call, since the cross rule comes from the form in hand. The fields not
    // set here keep their defaults: key kvk, total field nstr, step 10. The hooks capture this
    // lambda by copy because they outlive the function.
    const auto merge = [](const AnnexForm& form) {
        return KvkMerge{.amounts = form.annex().form.mergeFields,
                        .rule = form.crossRule(),
                        .totalRow = form.annex().totals.row};
    };
    hooks.consolidate = [merge](AnnexForm& form, const framework::consolidation::OrgTree& tree, int op) {
        return AnnexForm::shownOutcome(
            mergeSubordinatesByKvk(tree, form.table(), form.condition(), merge(form), op));
    };
    hooks.allKpk = [merge](AnnexForm& form) { sumAllKpkByKvk(form.table(), form.identity(), merge(form)); };
    // The rebuilt total row takes the consolidated mark of the report's other rows.
    hooks.totals = [](AnnexForm& form) {
        db::Table& table = form.table();
        const std::int64_t totalRow = form.annex().totals.row;
        const std::vector<db::Record> rows = table.fetch(form.condition().toQuery(table.decl()));
        const auto isTotal = [&](const db::Record& row) {
            return framework::report::wholeOf(row["nstr"]) == totalRow;
        };
        // Any ordinary row can supply the mark, as the merge flips is_sum on all rows together.
        // With rows 10, 20 and 9999, the first one fetched that is not 9999 decides.
        const auto other = std::ranges::find_if_not(rows, isTotal);
        // A report with no row besides the total has no mark to copy, so the total row stays as it
        // is.
        if (other == rows.end()) return;
        const bool consolidated = (*other)["is_sum"].logical();
        for (const db::Record& row : rows)
            if (isTotal(row)) table.update(row.recno(), {{"is_sum", consolidated}});
    };
    return hooks;
}

}  // namespace pelt::reports::annexes::kpk
