/*
 * Keeps one report's rows in step with its row book and runs the fixed rules and amount operations
 * over them. open() sets the identity and the row condition, which the other methods read through
 * identity() and condition(), so it has to come first. addList() and takeFormulas() pair book
 * entries with report rows by row code, each writing in one transaction. Both sum buttons and
 * dosum() go through the virtual totalOver(), so a derived form changes the totals in one place.
 */
#include "reports/self_supporting/fixed_rule_form.h"

#include <map>
#include <set>

#include "framework/consolidation/consolidation.h"
#include "framework/report/column_commands.h"
#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"
#include "reports/self_supporting/report_tables.h"
#include "shell/core/messages.h"

namespace pelt::reports::self_supporting {
namespace {

namespace report = framework::report;
namespace consolidation = framework::consolidation;

report::ReportFormDecl formDecl(const FixedRuleForm& d) {
    const report::CarryUp carry =
        d.bookColumn.empty()
            ? report::CarryUp{.policy = report::CarryPolicy::Merge, .key = {"nstr"}}
            : report::CarryUp{
                  .policy = report::CarryPolicy::Rebuild, .key = {"nstr"}, .rowsForNewKeys = true};
    return {.formName = d.formName,
            .vuz_name = d.table,
            .c_str_name = d.bookColumn,
            .m = report::RowMode::NumberedOneKpk,
            .carryUp = carry};
}

}  // namespace

// The declaration is kept by reference just as the book is, so it too must outlive the form; the
// function statics behind form3() and form4() do.
FixedRuleStatementForm::FixedRuleStatementForm(const FixedRuleForm& declaration, report::ReportTables tables,
                                               report::ReportEnv env, const db::Table& book)
    : ConsolidatingReportForm(formDecl(declaration), tables, std::move(env)),
      declaration_(declaration),
      book_(book) {}

void FixedRuleStatementForm::open(const report::ReportIdentity& id) {
    setUp();
    identity() = id;
    setCondition(reportRows(id));
    // A KPK of -1 stands for the report over all KPKs, the one case in which that summing is
    // offered.
    if (id.nkpk == -1) init_sum_for_all_kpk();
    // The flag is worked out from the rows the condition selects, so this has to follow
    // setCondition.
    l_uorg_sum = consolidation::is_uorg_sum(table(), condition());
}

int FixedRuleStatementForm::addList() {
    std::set<std::int64_t> present;
    for (const db::Record& row : table().fetch(condition().toQuery(table().decl())))
        present.insert(rowCode(row));
    const report::ReportIdentity& id = identity();
    int added = 0;
    db::Transaction tx(table().container());
    for (const db::Record& entry : book_.fetch()) {
        const std::int64_t code = rowCode(entry);
        // The insert both tests and records the code, so a code the book repeats is added once,
        // from its first entry. With rows 10 and 20 present and book codes 10, 20, 30, 30, all
        // within listThrough, one row is added and 1 is returned.
        if (code > declaration_.listThrough || !present.insert(code).second) continue;
        table().insert(db::FieldValues{{"datvz", db::DateText{text::toStorageText(id.ddate)}},
                                       {"p_adi_tp", id.naditp},
                                       {"kpk", id.nkpk},
                                       {"nstr", code},
                                       {"cname", entry["cname"]},
                                       {"formula", entry["formula"]},
                                       {"formula2", entry["formula2"]}});
        ++added;
    }
    tx.commit();
    return added;
}

void FixedRuleStatementForm::takeFormulas() {
    // try_emplace keeps the first record number met for a code, so further rows with the same code
    // keep their formulas.
    std::map<std::int64_t, std::int64_t> firstOfCode;
    for (const db::Record& row : table().fetch(condition().toQuery(table().decl())))
        firstOfCode.try_emplace(rowCode(row), row.recno());
    db::Transaction tx(table().container());
    for (const db::Record& entry : book_.fetch()) {
        const std::int64_t code = rowCode(entry);
        const auto found = firstOfCode.find(code);
        // Book entries without a report row are passed over, as no row is created here. If the
        // book repeats a code, the later entry overwrites the earlier one's formulas, the reverse
        // of addList().
        if (code <= declaration_.formulasThrough && found != firstOfCode.end())
            table().update(found->second, {{"formula2", entry["formula2"]}, {"formula", entry["formula"]}});
    }
    tx.commit();
    shell::messages().show(shell::MessageIcon::Information, "Сообщение",
                           "Формулы взяты и могут использоваться при вычислении!");
}

framework::formula::RunResult FixedRuleStatementForm::dosum() { return totalOver(table(), condition()); }

framework::formula::RunResult FixedRuleStatementForm::totalOver(db::Table& table,
                                                                const report::ReportCondition& condition) {
    return totalFixedRules(declaration_, table, condition);
}

void FixedRuleStatementForm::DoSum() {
    if (const std::string text = dosum().message(); !text.empty())
        shell::messages().show(shell::MessageIcon::Exclamation, "Підсумовування", text);
}

// Works on the table and rows handed in, not on the open report's, and shows no message.
void FixedRuleStatementForm::DoSumOver(db::Table& table, const report::ReportCondition& condition) {
    totalOver(table, condition);
}

void FixedRuleStatementForm::do_sum_for_all_kpk() {
    report::_do_sum_for_all_kpk(*this, amountColumns(declaration_));
}

void FixedRuleStatementForm::do_round(int decimals) {
    report::roundColumns(table(), condition(), amountColumns(declaration_), decimals);
}

void FixedRuleStatementForm::do_div_1000() {
    report::divideColumnsBy1000(table(), condition(), amountColumns(declaration_));
}

std::vector<std::string> FixedRuleStatementForm::uorg_sum_fields() const {
    return amountColumns(declaration_);
}

}  // namespace pelt::reports::self_supporting
