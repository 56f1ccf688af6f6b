/*
 * Describes the annex for a given year and supplies the hooks that compute its totals and
 * consolidate it. The totals are rebuilt on each run: old total rows go, new ones are summed from
 * the remaining rows, and everything is renumbered. The declaration asks for hook totals, so it
 * has to be used together with annex27Hooks().
 */
#include "reports/balance/annex27.h"

#include "framework/annex/kekv_rollup.h"
#include "framework/annex/key_merge.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::reports::balance {

using namespace framework::annex;

namespace {

// One shared list keeps the declaration, the roll-up and the merge on the same fields; a column
// added here reaches all three.
const std::vector<std::string>& amounts() {
    static const std::vector<std::string> fields = {"c1", "c2", "c3", "c4", "c5", "c5r"};
    return fields;
}

}  // namespace

// For 2023 the debt column reads 01.01.2023, the repayment columns 2001 - 2023 and the remainder
// 01.01.2024.
AnnexDeclaration annex27(int year) {
    const std::string repaid = "Погашення заборгованості за період 2001 - " + std::to_string(year) +
                               " роки ---------------------------- ";
    const std::string rest = "Заишок заборгованості станом на 01.01." + std::to_string(year + 1);
    AnnexDeclaration annex;
    // c5r and c5 share one caption, but c5 is the kopeck column and is missing from roundFields,
    // so it keeps the exact remainder beside the rounded one.
    annex.form = {.formName = "d_akb_y",
                  .table = "dod_akb_y",
                  .c_str_name = "kekv",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"kpk", "Коди програмної класифікації видатків держав-ного бюджету", 1, 9},
                              {"kekv", "КЕКВ", 2, 6},
                              {"c1", "Заборгованість станом на 01.01." + std::to_string(year), 3, 16},
                              {"c2", repaid + "отримано коштів", 4, 16},
                              {"c3", repaid + "отримано матеріальних цінностей", 5, 16},
                              {"c4", "Списана кредиторська заборгованість", 6, 16},
                              {"c5r", rest, 7, 16},
                              {"c5", rest + "(коп)", 8, 16},
                              {"bank", "Назва установи банку", 9, 30}},
                  .amountFields = amounts(),
                  .sumFields = amounts(),
                  .mergeFields = amounts(),
                  .roundFields = {"c1", "c2", "c3", "c4", "c5r"},
                  .div1000Fields = amounts()};
    annex.caption = "Додаток 27 (Про рух коштів на рахунках відділень АКБ Україна)";
    annex.filter = FilterKind::DateType;
    annex.buttons = {.addList = false};
    annex.totals = {.kind = TotalKind::Hook, .fields = amounts()};
    // The key is the same kProgrammeKekv by which the consolidation hook pairs rows.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Merge, .key = kProgrammeKekv}};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {.layout = "d_akb_y", .words = DateWords::ReportDate, .nominativeMonth = true};
    return annex;
}

AnnexHooks annex27Hooks() {
    return {
        .totals = [](AnnexForm& form) { annex27Totals(form.table(), form.condition()); },
        .consolidate =
            [](AnnexForm& form, const framework::consolidation::OrgTree& tree, int op) {
                // Subordinates' rows are paired by programme and KEKV, and `op` is passed on
                // unchanged. shownOutcome turns the merge's result into the hook's return value.
                return AnnexForm::shownOutcome(mergeByKey(tree, form.table(), form.condition(),
                                                          {.amounts = amounts(), .key = kProgrammeKekv}, op));
            }};
}

void annex27Totals(db::Table& table, const framework::report::ReportCondition& report) {
    db::Transaction tx(table.container());
    // The old totals must go before the roll-up. Left in place, they would be summed again as
    // ordinary rows and each run would raise the totals.
    for (const db::Record& row : table.fetch(report.toQuery(table.decl())))
        if (framework::report::wholeOf(row["kekv"]) == kTotalKekv) table.markDeleted(row.recno());
    const KekvRollUp rollUp{.amounts = amounts(), .bank = "bank"};
    rollUpProgrammes(table, report, rollUp);
    insertGrandTotal(table, report, rollUp, "Всього по установі: ");
    // Numbering comes last so that it covers the rows created above. Plain KPK x 1000 + KEKV would
    // give the institution total, KPK 0 and KEKV 9999, the number 9999, ahead of the programmes.
    // With the base passed here it becomes 100000008999, past any seven-digit KPK, whose highest
    // number is 10000008999.
    renumberByProgramme(table, report, 99999999000);
    tx.commit();
}

}  // namespace pelt::reports::balance
