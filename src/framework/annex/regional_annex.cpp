/*
 * Makes the seed rows, total row, balance columns and subordinate merge of the regional annexes.
 * periodTotal works down the columns of a report and applyBalances across each row; both use
 * `kinds` to tell which rows belong to the period kind at hand. The merge itself is done by
 * mergeEverySubordinate, to which mergeByPeriodKind gives only the rule for pairing rows.
 * regionalHooks joins the form's totals and that merge under one transaction.
 */
#include "framework/annex/regional_annex.h"

#include <map>
#include <optional>

#include "framework/annex/every_row_merge.h"
#include "framework/annex/regions.h"
#include "framework/report/cells.h"
#include "framework/report/closing_balance.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"

namespace pelt::framework::annex {
namespace {

// Compares field by field and stops at the first difference; an empty list holds for any row.
bool holds(const db::Record& row, const db::FieldValues& values) {
    for (const auto& [field, value] : values)
        if (report::compareValues(row[field], value) != 0) return false;
    return true;
}

}  // namespace

std::vector<db::FieldValues> regionalSeedRows(const std::string& nameField, bool numbered) {
    std::vector<db::FieldValues> rows;
    for (std::size_t i = 0; i < kRegionalSeeds.size(); ++i) {
        // The index counts from 0 and row numbers from 1, so the first region gets nstr 1, and
        // nomer 1 when numbered.
        const auto nstr = static_cast<std::int64_t>(i + 1);
        db::FieldValues row = {{"nstr", nstr}, {nameField, kRegionalSeeds[i]}};
        if (numbered) row.emplace_back("nomer", nstr);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Works on its own copy of the seeds, so a list passed as an lvalue stays unstamped.
std::vector<db::FieldValues> regionalCarrySeeds(std::vector<db::FieldValues> seeds, std::int64_t mk) {
    for (db::FieldValues& row : seeds) row.insert(row.end(), {{"d_m", 3}, {"m_k", mk}, {"oderg", false}});
    return seeds;
}

// `kinds` only choose which total row is written. The sums take every row the report condition
// selects, of whatever period kind, except those whose name begins with the total's name.
void periodTotal(db::Table& table, const report::ReportCondition& report, const Totals& totals,
                 const CrossRule& rule, const db::FieldValues& kinds) {
    std::map<std::string, db::Decimal> sums;
    for (const std::string& f : totals.fields) sums[f] = db::Decimal(0);
    std::optional<db::Record> total;
    for (db::Record& row : table.fetch(report.toQuery(table.decl()))) {
        const std::string_view name = text::trimBlanks(row[totals.nameField].text());
        if (name.starts_with(totals.name)) {
            // The prefix test above keeps the totals of other period kinds, and longer names with
            // the same beginning, out of the sums. The row to update must have exactly the total's
            // name and the given kinds, and the first such row wins.
            if (!total && name == totals.name && holds(row, kinds)) total = std::move(row);
            continue;
        }
        for (const std::string& f : totals.fields) sums[f] += rule.counted(row[f]);
    }
    db::Transaction tx(table.container());
    db::FieldValues values;
    // A crossed cell of the existing total is left out of the update and so keeps its mark; a new
    // total row takes every sum.
    for (const auto& [field, sum] : sums)
        if (!total || !rule.crossed((*total)[field])) values.emplace_back(field, sum);
    if (total) {
        table.update(total->recno(), values);
    } else {
        // The report's values, the kinds and the name together are what the search above looks
        // for, so a later call updates this row.
        db::FieldValues row = report.equalValues();
        row.insert(row.end(), kinds.begin(), kinds.end());
        row.insert(row.end(), {{"nstr", totals.row}, {totals.nameField, totals.name}});
        row.insert(row.end(), values.begin(), values.end());
        table.insert(row);
    }
    tx.commit();
}

void applyBalances(db::Table& table, const report::ReportCondition& report,
                   const std::vector<Balance>& balances, const db::FieldValues& kinds) {
    if (balances.empty()) return;
    db::Transaction tx(table.container());
    for (db::Record& row : table.fetch(report.toQuery(table.decl()))) {
        db::FieldValues values;
        for (const Balance& b : balances) {
            // A balance bound to the period kind skips rows of other kinds; the remaining balances
            // are still tried on the same row.
            if (b.ofPeriodKind && !holds(row, kinds)) continue;
            report::BalanceFormula formula{.target = b.field};
            // Each column becomes a signed term: plus {a, b} and minus {c} give (a, 1), (b, 1),
            // (c, -1).
            for (const std::string& f : b.plus) formula.terms.emplace_back(f, 1);
            for (const std::string& f : b.minus) formula.terms.emplace_back(f, -1);
            const std::optional<db::Decimal> balance = report::balanceOf(row, formula);
            if (!balance) continue;
            // Put back into the row at hand so that a later balance naming this column works from
            // the new figure; the order of `balances` therefore matters.
            row[b.field] = *balance;
            values.emplace_back(b.field, *balance);
        }
        if (!values.empty()) table.update(row.recno(), values);
    }
    tx.commit();
}

consolidation::ConsolidationResult mergeByPeriodKind(const consolidation::OrgTree& tree, db::Table& report,
                                                     const report::ReportCondition& condition,
                                                     std::span<const std::string> columns, std::int64_t totalRow,
                                                     int op) {
    // The rule looks at the subordinate's number alone. With totalRow 29, its row 5 passes against
    // any own row offered, while its row 29 passes only where both m_k are equal.
    return mergeEverySubordinate(tree, report, condition, columns, op,
                                 [totalRow](const db::Record& own, const db::Record& subordinate) {
                                     return report::wholeOf(subordinate["nstr"]) != totalRow ||
                                            report::compareValues(own["m_k"], subordinate["m_k"]) == 0;
                                 });
}

AnnexHooks regionalHooks() {
    AnnexHooks hooks;
    hooks.consolidate = [](AnnexForm& form, const consolidation::OrgTree& tree, int op) {
        // Opened before DoSum so that the fresh totals and the merge are committed together; the
        // totals come first because the merge then adds to the rows they have written.
        db::Transaction tx(form.table().container());
        form.DoSum();
        const consolidation::ConsolidationResult merged = mergeByPeriodKind(
            tree, form.table(), form.condition(), form.annex().form.mergeFields, form.annex().totals.row, op);
        tx.commit();
        return AnnexForm::shownOutcome(merged);
    };
    return hooks;
}

}  // namespace pelt::framework::annex
