/*
 * Carries out the report operations of a staff-pay form as its declaration directs. `open` fixes
 * the identity and the row condition, and the later operations work on the rows under that
 * condition. Totalling goes through `total`, whether it comes from the sum button, a consolidation
 * or another table. Consolidation follows the declared merge order, and `merging_` keeps its
 * second totalling from repeating messages.
 */
#include "reports/payroll/pay_form.h"

#include <map>
#include <memory>
#include <set>

#include "framework/consolidation/same_row_sum.h"
#include "framework/report/column_operations.h"
#include "platform/text/trim.h"
#include "reports/payroll/pay_rows.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll {
namespace {

namespace report = framework::report;
namespace consolidation = framework::consolidation;

report::ReportFormDecl formDecl(const PayDeclaration& d) {
    return {.formName = d.formName,
            .vuz_name = d.table,
            .m = report::RowMode::Fixed,
            .carryUp = report::CarryUp{.policy = report::CarryPolicy::Merge, .key = {"nstr"}}};
}

}  // namespace

// The declaration, like the book, is kept by reference and must outlive the form.
PayForm::PayForm(const PayDeclaration& declaration, report::ReportTables tables, report::ReportEnv env,
                 const db::Table& book)
    : ConsolidatingReportForm(formDecl(declaration), tables, std::move(env)),
      declaration_(declaration),
      book_(book) {}

void PayForm::open(const report::ReportIdentity& id) {
    setUp();
    // Identity and condition are set before the flag is read, because `is_uorg_sum` looks at the
    // rows under the new condition.
    identity() = id;
    setCondition(reportRows(id, declaration_.byKpk));
    l_uorg_sum = consolidation::is_uorg_sum(table(), condition());
}

void PayForm::addList() {
    addBookRows(table(), book_, declaration_, identity());
    l_uorg_sum = consolidation::is_uorg_sum(table(), condition());
}

void PayForm::addEmpty() { addEmptyRow(table(), identity()); }

framework::formula::RunResult PayForm::total(db::Table& table, const report::ReportCondition& condition,
                                             int passes) {
    std::map<std::int64_t, std::string> bookFormulas;
    if (declaration_.formulasFromBook)
        for (const db::Record& row : book_.fetch())
            bookFormulas[row["nstr"].decimal().rescaled(0).mantissa()] = std::string(row["formula"].text());
    // `bookFormulas` points to the local map above, so the run is valid only within this call.
    const PayRun run{.passes = passes,
                     .fromZero = declaration_.formulaRowsFromZero,
                     .bookFormulas = declaration_.formulasFromBook ? &bookFormulas : nullptr};
    const RowsStep last = declaration_.lastStep ? declaration_.lastStep(table, condition) : RowsStep();
    return totalPayReport(table, condition, declaration_.arithmetic, run, last);
}

framework::formula::RunResult PayForm::evaluate(int passes) { return total(table(), condition(), passes); }

void PayForm::sumButton() { showFailures(evaluate(declaration_.sumPasses)); }

void PayForm::storeInRows(const std::string& field, const db::Value& value) {
    storeInReport(table(), condition(), field, value);
}

// The first form's consolidation evaluates before merging; the second form's never evaluates.
void PayForm::DoSum() {
    if (declaration_.merge != MergeOrder::EveryOwnRow) return;
    // The evaluation also runs during a merge; only the display of its failures is held back.
    const framework::formula::RunResult result = evaluate(1);
    if (!merging_) showFailures(result);
}

// Unlike `DoSum`, this totals the given rows whatever the merge order is.
void PayForm::DoSumOver(db::Table& table, const report::ReportCondition& condition) {
    showFailures(total(table, condition, 1));
}

void PayForm::do_sum_uorg(int op) {
    if (declaration_.merge == MergeOrder::EveryOwnRow) {
        // `merging_` is still false here, so failures of the totalling before the merge are shown.
        DoSum();
    } else if (table().count(condition().toQuery(table().decl())) == 0) {
        addList();
        // When the book added nothing either, there is no own row to merge into and the base step
        // is skipped.
        if (table().count(condition().toQuery(table().decl())) == 0) return;
    }
    // The totals after the merge list nothing the totals before it have not listed.
    merging_ = true;
    ConsolidatingReportForm::do_sum_uorg(op);
    merging_ = false;
}

// Only the declared cells are rounded; other numeric columns of the row keep their values.
void PayForm::do_round(int decimals) {
    report::roundColumns(table(), condition(), declaration_.cells, decimals);
}

void PayForm::do_div_1000() { report::divideColumnsBy1000(table(), condition(), declaration_.cells); }

report::InfoLabels PayForm::refreshinfo(const db::Record* current, const report::InfoLabels&) const {
    // Without a current row, as in an empty report, all labels are cleared, the KPK included.
    if (current == nullptr) return {};
    report::InfoLabels labels{.code = {},
                              .kpk = std::to_string(identity().nkpk),
                              .name = std::string(text::trimBlanks((*current)["cname"].text())),
                              .row = std::to_string((*current)["nstr"].decimal().rescaled(0).mantissa())};
    if (declaration_.codeLabel && current->layout().find("kod"))
        labels.code = std::string(text::trimBlanks((*current)["kod"].text()));
    return labels;
}

consolidation::RowMerge PayForm::do_uorg_sum_repl(const db::Layout& target, const db::Layout& source) const {
    consolidation::RowMerge sum = consolidation::SameRowSum(declaration_.cells)(target, source);
    if (declaration_.merge == MergeOrder::EveryOwnRow) return sum;
    // One subordinate table: each own row takes the first of its rows of that number; a later one is
    // passed over as taken.
    auto merged = std::make_shared<std::set<std::int64_t>>();
    // The set is shared through a pointer because copies of this closure must see the same marks.
    // Say own record 7 has number 10: the first subordinate row 10 is added and 7 is marked; a
    // second row 10 then returns true without adding anything.
    return [sum = std::move(sum), merged](db::Record& own, const db::Record& row, int op) {
        if (merged->count(own.recno()) != 0) return own["nstr"].decimal() == row["nstr"].decimal();
        if (!sum(own, row, op)) return false;
        // Marked only after a successful merge, so rows with other numbers leave the own row free
        // for its match.
        merged->insert(own.recno());
        return true;
    };
}

void PayForm::showFailures(const framework::formula::RunResult& result) const {
    // An empty message means there is nothing to report, and no box appears.
    if (const std::string text = result.message(); !text.empty())
        shell::messages().show(shell::MessageIcon::Exclamation, "Підсумовування", text);
}

}  // namespace pelt::reports::payroll
