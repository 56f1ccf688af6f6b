/*
 * Computes and stores two amount columns that share one formula per row. computeTwoColumns sorts
 * the rows, puts in the formulas, runs the formula engine on a copy and then applies the sign
 * rule. writeTwoColumns is a separate step that compares the rows before and after and saves the
 * changed amounts. Nothing is written to the table between the two by this code.
 */
#include "reports/self_supporting/two_column_totals.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/db/transaction.h"

namespace pelt::reports::self_supporting {
namespace {

namespace formula = framework::formula;

formula::FormBinder binderOf(db::Table& table, const TwoColumns& columns) {
    formula::PartBinder part{.name = "", .table = &table, .rowField = columns.rowField};
    part.columns = {{"s", columns.first}, {"f", columns.second}};
    // The one formula text serves both columns; for the second, s is replaced by f, so "s10+s20"
    // is read as "f10+f20".
    part.formulas = {{"formula", "s"}, {"formula", "f", {{"s", "f"}}}};
    return {.parts = {std::move(part)},
            .steps = {{.part = 0, .plan = {.cycles = 1, .passes = 1, .firstWritingPass = 1}}},
            .options = {.absentRowIsZero = true, .formulaRows = formula::FormulaRowStart::Zero}};
}

}  // namespace

formula::RunResult computeTwoColumns(db::Table& table, const TwoColumns& columns,
                                     std::vector<db::Record>& rows, const FormulaOf& formulaOf,
                                     const SignRule& sign) {
    const auto code = [&](const db::Record& row) {
        return row[columns.rowField].decimal().rescaled(0).mantissa();
    };
    // Ascending codes let a formula use the finished values of lower rows in the single pass; rows
    // with equal codes keep their order.
    std::ranges::stable_sort(rows, {}, code);
    // Replaces the formula in memory only: writeTwoColumns saves just the two amounts, so the
    // stored formula text stays.
    for (db::Record& row : rows) row["formula"] = formulaOf(row);
    // The engine works on this copy, so rows still holds the amounts from before the run for the
    // cross test below.
    std::vector<std::vector<db::Record>> parts{rows};
    formula::RunResult result = formula::computeFormulas(binderOf(table, columns), parts);
    // Applied after the pass, so formulas have already used the signed values: a row 50 computed
    // as -30 counts as -30 in later rows although it ends up as 0.
    if (sign) {
        std::set<std::int64_t> failed;
        for (const formula::FormulaFailure& f : result.failures) failed.insert(f.row);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            db::Record& row = parts.front()[i];
            // Rows without a formula and rows whose formula failed keep their sign.
            if (row["formula"].text().empty() || failed.count(code(row)) != 0) continue;
            for (const std::string& field : {columns.first, columns.second})
                if (!rows[i][field].decimal().isCross()) row[field] = sign(code(row), row[field].decimal());
        }
    }
    rows = std::move(parts.front());
    return result;
}

void writeTwoColumns(db::Table& table, const TwoColumns& columns, const std::vector<db::Record>& before,
                     const std::vector<db::Record>& after) {
    std::map<std::int64_t, const db::Record*> stored;
    // Matched by record number because the rows after the computation are in another order. The
    // pointers lead into before, which must stay unchanged meanwhile.
    for (const db::Record& r : before) stored[r.recno()] = &r;
    db::Transaction tx(table.container());
    for (const db::Record& row : after) {
        // Throws if after has a record that before lacks; this function updates rows and does not
        // insert.
        const db::Record& was = *stored.at(row.recno());
        db::FieldValues changed;
        for (const std::string& field : {columns.first, columns.second})
            if (!(was[field] == row[field])) changed.emplace_back(field, row[field]);
        // An unchanged row is not updated, and a changed one sends just the columns that differ.
        if (!changed.empty()) table.update(row.recno(), changed);
    }
    tx.commit();
}

}  // namespace pelt::reports::self_supporting
