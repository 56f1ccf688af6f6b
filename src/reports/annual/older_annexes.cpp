/*
 * Declares two annexes, d_28y on deposits and d_29y on transferred funds, each with a window
 * declaration, hooks and a print form. The print forms start from the window's columns and adjust
 * them. Only d_28y has totals: its hook makes the highest-numbered row the total, and
 * consolidation runs it again after a merge that changed something. Rows of d_29y are inserted by
 * insertProgrammeRow, which numbers them after the existing ones.
 */
#include "reports/annual/older_annexes.h"

#include <algorithm>

#include "framework/annex/annex_filter.h"
#include "framework/annex/annex_totals.h"
#include "framework/report/all_types_sum.h"
#include "framework/report/cells.h"
#include "reports/annual/account_merge.h"

namespace pelt::reports::annual {
namespace {

using namespace framework::annex;
using framework::report::FormColumn;
using framework::report::RowMode;

// Includes sum_2, which the window of d_28y does not show and only its print form adds.
const std::vector<std::string> kDeposits = {"sum_1", "sum_2", "sum_3", "sum_4", "sum_5"};
const std::vector<std::string> kTransferred = {"sum"};

// The strings after this one are built from it when the program starts, in the order of
// definition, so it has to stay above them.
const std::string kMoney = "Депозитні операції з грошовими коштами";
const std::string kTemporary = kMoney + "\nкошти, отримані у тимчасове розпорядження";
const std::string kOwn = kMoney + "\nвласні надходження установи";
const std::string kDocuments = "Депозитні операції з грошовими документами";
const std::string kValues = "Депозитні операції з матеріальними цінностями";
const std::string kOther = "Інші депозитні операції";
const std::string kNorm = "\nнорм.-прав. документ, згідно з яким проводяться операції";

// Looks only at the rows the condition selects, and gives 0 when there are none.
std::int64_t largestRow(const db::Table& table, const framework::report::ReportCondition& condition) {
    std::int64_t largest = 0;
    for (const db::Record& row : table.fetch(condition.toQuery(table.decl())))
        largest = std::max(largest, framework::report::wholeOf(row["nstr"]));
    return largest;
}

// The total row is not a fixed code but whichever row has the largest number at the time: with
// rows 10, 20 and 30 it is 30, and adding a row 40 moves the total there.
void totalDeposits(AnnexForm& form) {
    db::Table& table = form.table();
    // Without rows largestRow would give 0, and the totals would be set up for a row 0 that does
    // not exist.
    if (table.count(form.condition().toQuery(table.decl())) == 0) return;
    const Totals last{
        .kind = TotalKind::FixedRows,
        .fields = kDeposits,
        .fixed = {{.row = largestRow(table, form.condition()), .allBut = std::vector<std::int64_t>{}}},
        .onlyAboveZero = true};
    applyTotals(table, form.condition(), last, form.crossRule());
    // Only a report of type 3 goes on to the sum over all types. It comes after the totals above,
    // so the total row is already computed for this report.
    if (form.identity().naditp != 3) return;
    const db::Table adiTp = db::Table::stored(table.container(), "adi_tp");
    framework::report::sumAllTypes(table, form.condition(), adiTp, form.identity(), kDeposits);
}

// Gives one list of fields to all five roles, so an amount cannot be summed but forgotten in
// merging or rounding. The form is taken by value and the changed copy returned.
framework::report::FormDeclaration amountsOf(framework::report::FormDeclaration form,
                                             const std::vector<std::string>& amounts) {
    form.amountFields = form.sumFields = form.mergeFields = form.roundFields = form.div1000Fields = amounts;
    return form;
}

}  // namespace

// Shows four of the five deposit amounts, each with a column for its document. The amounts still
// cover all of kDeposits, so sum_2 takes part in totals and merging without being visible.
AnnexDeclaration annex28y() {
    AnnexDeclaration annex;
    annex.form = amountsOf({.formName = "d_28y",
                            .table = "form_dod28y",
                            .c_str_name = "rad_dod28y",
                            .rowMode = RowMode::NumberedOneKpk,
                            .columns = {{"cname", "", 1, 40},
                                        {"nstr", "Код рядка", 2, 6},
                                        {"sum_1", kTemporary + "\nсума", 3, 16},
                                        {"doc_1", kTemporary + kNorm, 4, 30},
                                        {"sum_3", kDocuments + "\nназва (кількість)", 5, 16},
                                        {"doc_3", kDocuments + kNorm, 6, 30},
                                        {"sum_4", kValues + "\nсума", 7, 16},
                                        {"doc_4", kValues + kNorm, 8, 30},
                                        {"sum_5", kOther + "\nсума", 9, 16},
                                        {"doc_5", kOther + kNorm, 10, 30}},
                            .crossMarks = true,
                            .printLayout = "d_28y"},
                           kDeposits);
    annex.caption = "про депозитні операції установ (Додаток 23)";
    annex.readOnlyFields = {"cname"};
    annex.filter = FilterKind::DateType;
    // Leaves the computing to the hook, which is totalDeposits from annex28yHooks; the fields
    // alone compute nothing here.
    annex.totals = {.kind = TotalKind::Hook, .fields = kDeposits};
    annex.insertion = Insertion::Picker;
    return annex;
}

// Merging adds subordinates' amounts by row number, which leaves the total row out of date, so
// DoSum follows; it is skipped when the merge changed nothing.
AnnexHooks annex28yHooks() {
    return {.totals = totalDeposits,
            .consolidate = [](AnnexForm& form, const framework::consolidation::OrgTree& tree, int op) {
                const framework::consolidation::ConsolidationResult merged =
                    mergeSubordinatesByRowNumber(tree, form.table(), form.condition(), kDeposits, false, op);
                if (merged.changed) form.DoSum();
                return AnnexForm::shownOutcome(merged);
            }};
}

// Works on a fresh copy of the declaration, so the window keeps its ten columns while the print
// gets twelve.
AnnexPrintDecl annex28yPrint() {
    std::vector<FormColumn> columns = annex28y().form.columns;
    // Position 4 is just after cname, nstr, sum_1 and doc_1, which puts sum_2 and doc_2 ahead of
    // sum_3.
    columns.insert(columns.begin() + 4, {{"sum_2", kOwn + "\nсума", 5, 16}, {"doc_2", kOwn + kNorm, 6, 30}});
    // The inserted columns carry numbers 5 and 6, which sum_3 and doc_3 already have. Renumbering
    // by position settles this: sum_3 moves from 5 to 7 and doc_5 from 10 to 12.
    for (std::size_t c = 0; c < columns.size(); ++c) columns[c].number = static_cast<int>(c) + 1;
    return {.layout = "d_28y", .columns = std::move(columns), .amounts = kDeposits, .joinKpk = false};
}

// Names no row dictionary and inserts blank rows, so its rows are the user's own. The buttons for
// adding a list and for totalling are switched off, as no totals are declared.
AnnexDeclaration annex29y() {
    AnnexDeclaration annex;
    annex.form =
        amountsOf({.formName = "d_29y",
                   .table = "form_dod29y",
                   .rowMode = RowMode::Numbered,
                   .columns = {{"cname", "Назва розпорядника бюджетних коштів - виконавця програми", 1, 40},
                               {"kvk", "КВК", 2, 4},
                               {"sum", "Сума перерахованих асигнувань", 3, 16},
                               {"kpk", "Код програми", 4, 8},
                               {"nstr", "Рядок", 5, 6}},
                   .printLayout = "d_29y"},
                  kTransferred);
    annex.caption = "про перерахування коштів на виконання програм (Додаток 26)";
    annex.readOnlyFields = {"kvk"};
    annex.filter = FilterKind::DateType;
    annex.buttons = {.addList = false, .doSum = false};
    annex.insertion = Insertion::Blank;
    return annex;
}

// Unlike annex28yHooks, there is no totals hook and no DoSum after the merge, because this annex
// has no total row to renew.
AnnexHooks annex29yHooks() {
    return {.consolidate = [](AnnexForm& form, const framework::consolidation::OrgTree& tree, int op) {
        return AnnexForm::shownOutcome(
            mergeSubordinatesByRowNumber(tree, form.table(), form.condition(), kTransferred, true, op));
    }};
}

AnnexPrintDecl annex29yPrint() {
    const AnnexDeclaration annex = annex29y();
    std::vector<FormColumn> columns = annex.form.columns;
    // nstr carries the last number, 5, so the remaining columns stay numbered 1 to 4 without a
    // gap. If it were moved forward, they would need renumbering as in annex28yPrint.
    std::erase_if(columns, [](const FormColumn& c) { return c.field == "nstr"; });
    return {.layout = "d_29y",
            .columns = std::move(columns),
            .amounts = kTransferred,
            .joinKpk = false,
            .byRowNumber = false};
}

void insertProgrammeRow(AnnexForm& form, std::int64_t kpk, std::int64_t kvk) {
    // Starting from the values the condition fixes makes the new row belong to the report being
    // shown; without them it would not be selected.
    db::FieldValues values = form.condition().equalValues();
    // The new row goes ten after the largest: 10 in an empty report, 40 after 30. The gap leaves
    // numbers free for rows placed between.
    values.insert(values.end(), {{"kpk", kpk},
                                 {"kvk", kvk},
                                 {"nstr", largestRow(form.table(), form.condition()) + 10},
                                 {"cname", std::string()}});
    form.table().insert(values);
}

}  // namespace pelt::reports::annual
