/*
 * Computes a statement's totals by giving its fixed rules to the formula engine as if they were
 * formulas stored in the rows. withRuleFields makes working copies with a rule field for each
 * amount column, binderOf tells the engine which letter and rule field belong to which column, and
 * computeFixedRules brings the amounts back. totalFixedRules puts this between a fetch and a write
 * of the changed cells. The column order of amountColumns ties letters, fields and rules together.
 */
#include "reports/self_supporting/fixed_rules.h"

#include <map>
#include <memory>

#include "platform/db/transaction.h"
#include "reports/self_supporting/report_tables.h"

namespace pelt::reports::self_supporting {
namespace {

namespace formula = framework::formula;

// Terms naming the columns before `cell` of `row`: "a120+b120+...".
std::string rowTotalTerms(const FixedRuleForm& form, std::int64_t row) {
    std::string terms;
    const std::vector<std::string> columns = amountColumns(form);
    // Stopping at the total's own cell keeps it out of its terms: with f9 as the cell, row 120
    // gets a120 to h120.
    for (std::size_t i = 0; i < columns.size() && columns[i] != form.rowTotal.cell; ++i)
        terms += (terms.empty() ? "" : "+") + columnLetter(i) + std::to_string(row);
    return terms;
}

std::string ruleField(const std::string& cell) { return "rule_" + cell; }

// The terms of each row by the cell they compute.
std::map<std::string, std::map<std::int64_t, std::string>> rulesByCell(const FixedRuleForm& form,
                                                                       const std::vector<db::Record>& rows) {
    std::map<std::string, std::map<std::int64_t, std::string>> cells;
    // A later rule for the same cell and row replaces an earlier one, and a row total set below
    // replaces both.
    for (const FixedRule& rule : form.rules) cells[rule.cell][rule.row] = rule.terms;
    if (!form.rowTotal.cell.empty()) {
        for (const db::Record& row : rows) {
            const std::int64_t code = rowCode(row);
            if (code >= form.rowTotal.first && code <= form.rowTotal.last)
                cells[form.rowTotal.cell][code] = rowTotalTerms(form, code);
        }
    }
    return cells;
}

// Every amount column is a term; a row's rule for a column is held in that column's rule field, the
// slots in column order so that a row total follows the cells of its row computed before it.
formula::FormBinder binderOf(const FixedRuleForm& form, db::Table& table) {
    formula::PartBinder part{.name = "", .table = &table};
    const std::vector<std::string> columns = amountColumns(form);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        part.columns.push_back({columnLetter(i), columns[i]});
        part.formulas.push_back({ruleField(columns[i]), columnLetter(i)});
    }
    // There is one writing pass, so a total that reads another total relies on that one having
    // been computed earlier in the pass.
    return {.parts = {std::move(part)},
            .steps = {{.part = 0, .plan = {.cycles = 1, .passes = 1, .firstWritingPass = 1}}},
            .options = {.absentRowIsZero = true, .formulaRows = formula::FormulaRowStart::Stored}};
}

// The rows with a rule field per amount column added.
std::vector<db::Record> withRuleFields(const FixedRuleForm& form, const std::vector<db::Record>& rows) {
    // The layout is taken from the first row, so an empty list has to leave before front() is
    // called.
    if (rows.empty()) return {};
    const db::Layout& stored = rows.front().layout();
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < stored.size(); ++i) fields.push_back(stored.name(i));
    for (const std::string& column : amountColumns(form)) fields.push_back(ruleField(column));
    const auto layout = std::make_shared<const db::Layout>(stored.table(), fields);
    const auto rules = rulesByCell(form, rows);
    std::vector<db::Record> out;
    for (const db::Record& row : rows) {
        db::Record& working = out.emplace_back(layout);
        // The stored fields come first in the new layout, in their old order, so values can be
        // copied by index.
        for (std::size_t i = 0; i < row.size(); ++i) working.at(i) = row.at(i);
        for (const std::string& column : amountColumns(form)) {
            std::string text;
            if (const auto cell = rules.find(column); cell != rules.end()) {
                const auto found = cell->second.find(rowCode(row));
                if (found != cell->second.end()) text = found->second;
            }
            working[ruleField(column)] = text;
        }
    }
    return out;
}

}  // namespace

// Meant for indexes 0 to 25, a to z; form4's nine columns reach i.
std::string columnLetter(std::size_t column) { return std::string(1, static_cast<char>('a' + column)); }

// Names count from 1 while indexes count from 0: with the prefix f and four amounts, index 0 is f1
// and index 3 is f4.
std::vector<std::string> amountColumns(const FixedRuleForm& form) {
    std::vector<std::string> columns;
    for (int i = 1; i <= form.amountCount; ++i) columns.push_back(form.amountPrefix + std::to_string(i));
    return columns;
}

formula::RunResult computeFixedRules(const FixedRuleForm& form, db::Table& table,
                                     std::vector<db::Record>& rows) {
    std::vector<std::vector<db::Record>> parts{withRuleFields(form, rows)};
    formula::RunResult result = formula::computeFormulas(binderOf(form, table), parts);
    // Only the amounts go back, matched by position, so the caller's rows keep their own layout
    // without the rule fields.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const std::string& column : amountColumns(form)) rows[i][column] = parts.front()[i][column];
    return result;
}

formula::RunResult totalFixedRules(const FixedRuleForm& form, db::Table& table,
                                   const framework::report::ReportCondition& condition) {
    std::vector<db::Record> rows = table.fetch(condition.toQuery(table.decl()));
    // This copy is taken first because computeFixedRules overwrites the rows, and the write below
    // needs the old values to tell which cells changed.
    const std::vector<std::vector<db::Record>> before{rows};
    formula::RunResult result = computeFixedRules(form, table, rows);
    const std::vector<std::vector<db::Record>> after{std::move(rows)};
    db::Transaction tx(table.container());
    formula::writeChangedCells(binderOf(form, table), before, after);
    // The result is not tested before the commit, so rules that could not be computed do not hold
    // back the other totals; the caller learns of them from the result.
    tx.commit();
    return result;
}

}  // namespace pelt::reports::self_supporting
