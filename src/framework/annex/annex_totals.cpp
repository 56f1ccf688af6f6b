/*
 * Recomputes the total rows of a report from its other rows and writes them back. applyTotals()
 * picks the way by kind: one total known by name or number that sums the rest, or a list of fixed
 * totals, each with its own sources. Both ways start from zero sums, insert a lacking total row
 * only if insertMissing is set, and keep crossed cells.
 */
#include "framework/annex/annex_totals.h"

#include <map>
#include <set>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"

namespace pelt::framework::annex {
namespace {

using Sums = std::map<std::string, db::Decimal>;

void addRow(Sums& sums, const db::Record& row, const Totals& totals, const CrossRule& rule) {
    for (const std::string& f : totals.fields) sums[f] += rule.counted(row[f], totals.onlyAboveZero);
}

// Writes the sums into the row, its crossed cells kept.
void writeSums(db::Table& table, const db::Record& row, const Sums& sums, const CrossRule& rule) {
    db::FieldValues values;
    for (const auto& [field, sum] : sums)
        if (!rule.crossed(row[field])) values.emplace_back(field, sum);
    if (!values.empty()) table.update(row.recno(), values);
}

db::FieldValues newRow(const report::ReportCondition& report, std::int64_t nstr, const Sums& sums) {
    // Taking over the report's equal terms places the new row under the same keys as the rows it
    // sums.
    db::FieldValues values = report.equalValues();
    values.emplace_back("nstr", nstr);
    for (const auto& [field, sum] : sums) values.emplace_back(field, sum);
    return values;
}

// Each field is entered up front, so a report with no rows to sum still writes 0 instead of
// leaving an old total standing.
Sums zeroSums(const Totals& totals) {
    Sums sums;
    for (const std::string& f : totals.fields) sums[f] = db::Decimal(0);
    return sums;
}

// One total row recognised by `isTotal`; inserted by `make` when the report lacks it.
void totalRow(db::Table& table, const report::ReportCondition& report, const Totals& totals,
              const CrossRule& rule, const std::function<bool(const db::Record&)>& isTotal,
              const std::function<db::FieldValues(const Sums&)>& make) {
    Sums sums = zeroSums(totals);
    std::vector<db::Record> totalRows;
    for (db::Record& row : table.fetch(report.toQuery(table.decl()))) {
        if (isTotal(row))
            totalRows.push_back(std::move(row));
        else
            addRow(sums, row, totals, rule);
    }
    if (totalRows.empty() && totals.insertMissing) table.insert(make(sums));
    // Should several rows pass as the total, each gets the same sums and none of them is counted.
    for (const db::Record& row : totalRows) writeSums(table, row, sums, rule);
}

void fixedRows(db::Table& table, const report::ReportCondition& report, const Totals& totals,
               const CrossRule& rule) {
    // The rows are fetched anew for each total, so a later one can build on an earlier: row 3 from
    // rows 1 and 2, then row 7 from rows 3 and 6. The order of totals.fixed therefore matters.
    for (const FixedTotal& fixed : totals.fixed) {
        const std::set<std::int64_t> from(fixed.from.begin(), fixed.from.end());
        const std::set<std::int64_t> but =
            fixed.allBut ? std::set<std::int64_t>(fixed.allBut->begin(), fixed.allBut->end())
                         : std::set<std::int64_t>();
        Sums sums = zeroSums(totals);
        std::vector<db::Record> targets;
        for (db::Record& row : table.fetch(report.toQuery(table.decl()))) {
            const std::int64_t nstr = report::wholeOf(row["nstr"]);
            // upTo and allBut pass over the total's own row: with row 5 and upTo 5, rows 1 to 4
            // count and row 5 does not. A row meeting several of the tests is still added once.
            const bool upTo = fixed.upTo && nstr <= *fixed.upTo && nstr != fixed.row;
            const bool other = fixed.allBut && nstr != fixed.row && !but.contains(nstr);
            if (from.contains(nstr) || upTo || other) addRow(sums, row, totals, rule);
            if (nstr == fixed.row) targets.push_back(std::move(row));
        }
        if (targets.empty() && totals.insertMissing) table.insert(newRow(report, fixed.row, sums));
        for (const db::Record& row : targets) writeSums(table, row, sums, rule);
    }
}

}  // namespace

void applyTotals(db::Table& table, const report::ReportCondition& report, const Totals& totals,
                 const CrossRule& rule) {
    // One transaction holds all the totals, so a failure midway leaves none renewed without the
    // others.
    db::Transaction tx(table.container());
    switch (totals.kind) {
        case TotalKind::ByName:
        case TotalKind::ByNumber: {
            const auto isTotal = [&](const db::Record& row) {
                return totals.kind == TotalKind::ByName
                           ? text::trimBlanks(row[totals.nameField].text()) == totals.name
                           : report::wholeOf(row["nstr"]) == totals.row;
            };
            // The inserted row takes both number and name, whichever of them is used to recognise
            // it.
            totalRow(table, report, totals, rule, isTotal, [&](const Sums& sums) {
                db::FieldValues values = newRow(report, totals.row, sums);
                values.emplace_back(totals.nameField, totals.name);
                return values;
            });
            break;
        }
        case TotalKind::FixedRows:
            fixedRows(table, report, totals, rule);
            break;
        case TotalKind::None:
        case TotalKind::Hook:
        case TotalKind::ByNamePerPeriod:  // periodTotal, with the window's kinds
            break;
    }
    tx.commit();
}

}  // namespace pelt::framework::annex
