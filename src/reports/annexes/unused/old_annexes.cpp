/*
 * Declares annexes 22 and 23 from a common base and provides their hooks. oldAnnex fills in what
 * the two share, and each declaring function then changes the result, so later assignments
 * override the base. Annex 22 is totalled into its row 7 by totalRowSeven, reached through the
 * totalsOver hook. Annex 23 has no such total but brings its own consolidation.
 */
#include <map>

#include "framework/annex/key_merge.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;
using framework::report::amountOf;
using framework::report::wholeOf;

namespace {

// Includes the three percentage fields, so they are added up in row 7 and merged like the sums.
const std::vector<std::string>& normAmounts() {
    static const std::vector<std::string> fields = {"sum_r_z",   "sum_zp_z", "perc_r_p",  "sum_r_p",
                                                    "perc_zp_p", "sum_zp_p", "perc_zp_f", "sum_zp_f"};
    return fields;
}

// The two annexes: no row is seeded, the report is the date and type of every programme.
AnnexDeclaration oldAnnex(std::string formName, std::string table, std::string caption,
                          std::vector<framework::report::FormColumn> columns,
                          std::vector<std::string> amounts, std::vector<std::string> scaled) {
    // `amounts` are summed and merged, `scaled` are rounded and divided by a thousand. The lists
    // differ in annex 22, where percentages belong to the first alone: dividing 85 % by a thousand
    // would make it meaningless.
    AnnexDeclaration annex;
    annex.form = {.formName = std::move(formName),
                  .table = std::move(table),
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::Numbered,
                  .columns = std::move(columns),
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .allKpkFields = {},
                  .mergeFields = amounts,
                  .roundFields = scaled,
                  .div1000Fields = scaled,
                  .nullFields = {}};
    annex.caption = std::move(caption);
    annex.filter = FilterKind::DateType;
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"nstr"}, .totalAfter = true};
    annex.formPrint = {.words = DateWords::ReportDate, .cursor = "tmp"};
    return annex;
}

}  // namespace

// Replaces the amounts of row 7 with the sums of the rows before it. The loop stops at the first
// row 7, so later rows are not counted, and a report without that row is left unchanged.
void totalRowSeven(db::Table& table, const framework::report::ReportCondition& report) {
    std::vector<db::Record> rows = table.fetch(report.toQuery(table.decl()));
    // The order decides which rows count as coming before row 7, so the sort cannot be left out.
    framework::report::sortByRowNumber(rows);
    std::map<std::string, db::Decimal> sums;
    for (const db::Record& row : rows) {
        if (wholeOf(row["nstr"]) != 7) {
            // Only positive amounts are added: 100, -1 and 50 give 150, not 149. A field with no
            // positive amount gets no entry in `sums` and therefore leaves row 7 as it was.
            for (const std::string& f : normAmounts())
                if (amountOf(row[f]) > db::Decimal(0)) sums[f] += amountOf(row[f]);
            continue;
        }
        db::FieldValues values;
        // A negative cell in row 7 is kept as it stands. Any other is overwritten by the sum, not
        // increased by it, so running the total twice gives the same result.
        for (const auto& [field, sum] : sums)
            if (!(amountOf(row[field]) < db::Decimal(0)) && sum > db::Decimal(0))
                values.emplace_back(field, sum);
        db::Transaction tx(table.container());
        // Skipped when no field has a sum to write, so the update never gets an empty list.
        if (!values.empty()) table.update(row.recno(), values);
        tx.commit();
        return;
    }
}

AnnexDeclaration normsAnnex() {
    const std::string approved = "Затверджено видатків\n-----\n",
                      planned = "Планові пок. вид. з урах. скорочення нормативів\n-----\n",
                      actual = "Фактичні видатки\n-----\n", year = "на рік\n-----\n",
                      period = "на звітний період\n-----\n";
    AnnexDeclaration annex =
        oldAnnex("frmdDod22", "form_dod22", "Додаток 22 (про скорочення нормативів на утримання установи)",
                 {{"nstr", "№ з/п", 1, 4},
                  {"cname", "Показники", 2, 40},
                  {"sum_r_z", approved + year + "сума", 3, 16},
                  {"sum_zp_z", approved + period + "сума", 4, 16},
                  {"perc_r_p", planned + year + "%", 5, 8},
                  {"sum_r_p", planned + year + "сума", 6, 16},
                  {"perc_zp_p", planned + period + "%", 7, 8},
                  {"sum_zp_p", planned + period + "сума", 8, 16},
                  {"perc_zp_f", actual + period + "%", 9, 8},
                  {"sum_zp_f", actual + period + "сума", 10, 16}},
                 normAmounts(), {"sum_r_z", "sum_zp_z", "sum_r_p", "sum_zp_p", "sum_zp_f"});
    // Overrides the empty name left by oldAnnex.
    annex.form.c_str_name = "rad_dod22";
    annex.readOnlyFields = {"nstr", "cname"};
    // The totals depend on normsAnnexHooks, which has to be used along with this declaration.
    annex.totals = {.kind = TotalKind::Hook, .fields = normAmounts()};
    // Each ancestor's report is the row book's lines again with its children's rows added.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}}};
    annex.formPrint.layout = "d_22";
    return annex;
}

AnnexDeclaration programmeTransfers() {
    AnnexDeclaration annex =
        oldAnnex("frmdDod23", "form_dod23", "Додаток 23 (про перерахування коштів на виконання програм)",
                 {{"cname", "Назва розпорядника бюджетних коштів - виконавця програми", 1, 40},
                  {"kvk", "КВК", 2, 5},
                  {"sum", "Сума перерахованих асигнувань", 3, 16},
                  {"kpk", "Код програми", 4, 9}},
                 {"sum"}, {"sum"});
    annex.readOnlyFields = {"kvk"};
    // Assigns the whole set of buttons, so those not named here return to their defaults.
    annex.buttons = {.addList = false, .doSum = false};
    // The ancestors' reports keep their own rows and take their children's, numbers kept.
    annex.pushUp = PushUp{
        .carry = {.policy = framework::report::CarryPolicy::Append, .key = {"nstr"}, .fromOrg = "uorg"}};
    // Sets the layout alone, which keeps the date words and the cursor chosen in oldAnnex.
    annex.formPrint.layout = "d_23";
    return annex;
}

// Sums are merged by the default key of mergeByKey, and with appendMissing off a subordinate's row
// that has no match here is not added.
AnnexHooks programmeTransfersHooks() {
    AnnexHooks hooks;
    hooks.consolidate = [](AnnexForm& form, const framework::consolidation::OrgTree& tree, int op) {
        return AnnexForm::shownOutcome(mergeByKey(tree, form.table(), form.condition(),
                                                  {.amounts = {"sum"}, .appendMissing = false}, op));
    };
    return hooks;
}

// totalsOver takes a function of table and condition, so totalRowSeven fits without a wrapper
// around the form.
AnnexHooks normsAnnexHooks() {
    AnnexHooks hooks;
    hooks.totalsOver = totalRowSeven;
    return hooks;
}

}  // namespace pelt::reports::annexes::unused
