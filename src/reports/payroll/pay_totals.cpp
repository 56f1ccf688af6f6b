#include "reports/payroll/pay_totals.h"

#include <algorithm>

#include "platform/db/transaction.h"
#include "reports/payroll/plus_list.h"

namespace pelt::reports::payroll {
namespace {

namespace formula = framework::formula;

constexpr const char* kTermPrefix = "s";

std::vector<std::string> cellsOf(const PayArithmetic& arithmetic) {
    std::vector<std::string> cells;
    const auto add = [&](const std::string& cell) {
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    };
    for (const FormulaCells& f : arithmetic.formulas)
        for (const std::string& cell : f.cells) add(cell);
    for (const CategoryTotal& t : arithmetic.totals) {
        add(t.total);
        for (const std::string& cell : t.addends) add(cell);
    }
    return cells;
}

formula::FormBinder binderOf(const PayArithmetic& arithmetic, db::Table& table, int passes) {
    formula::PartBinder part{.name = arithmetic.part, .table = &table};
    for (const FormulaCells& f : arithmetic.formulas) {
        for (const std::string& cell : f.cells) {
            part.columns.push_back({cell, cell});
            part.formulas.push_back({f.formulaField, cell, {{kTermPrefix, cell}}});
        }
    }
    return {.parts = {std::move(part)},
            .steps = {{.part = 0, .plan = {.cycles = 1, .passes = passes, .firstWritingPass = 1}}},
            .options = {.absentRowIsZero = true, .formulaRows = formula::FormulaRowStart::Stored}};
}

// Rewrites each formula text as the evaluator reads it; a text of another form is emptied, so that
// its row is left alone, and listed.
std::vector<formula::FormulaFailure> prepareTexts(const PayArithmetic& arithmetic,
                                                  std::vector<db::Record>& rows) {
    std::vector<formula::FormulaFailure> failures;
    for (db::Record& row : rows) {
        for (const FormulaCells& f : arithmetic.formulas) {
            db::Value& text = row[f.formulaField];
            const std::string original(text.text());
            if (original.find_first_not_of(" \t\r\n") == std::string::npos) continue;
            if (const auto named = plusListRows(original)) {
                text = plusListFormula(*named, kTermPrefix);
            } else {
                text = std::string();
                failures.push_back(
                    {arithmetic.part, row["nstr"].decimal().rescaled(0).mantissa(), original, kNotPlusList});
            }
        }
    }
    return failures;
}

}  // namespace

void applyCategoryTotals(const PayArithmetic& arithmetic, db::Record& row) {
    for (const CategoryTotal& t : arithmetic.totals) {
        if (row[t.total].decimal().isCross()) continue;
        db::Decimal sum;
        for (const std::string& cell : t.addends)
            if (const db::Decimal value = row[cell].decimal(); !value.isCross()) sum += value;
        row[t.total] = sum;
    }
}

formula::RunResult computePayRows(const PayArithmetic& arithmetic, db::Table& table,
                                  std::vector<db::Record>& rows, int passes) {
    std::vector<db::Record> texts = rows;
    std::vector<formula::FormulaFailure> failures = prepareTexts(arithmetic, texts);
    std::vector<std::vector<db::Record>> parts{std::move(texts)};
    formula::RunResult result = formula::computeFormulas(binderOf(arithmetic, table, passes), parts);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const FormulaCells& f : arithmetic.formulas)
            for (const std::string& cell : f.cells) rows[r][cell] = parts[0][r][cell];
        applyCategoryTotals(arithmetic, rows[r]);
    }
    failures.insert(failures.end(), result.failures.begin(), result.failures.end());
    result.failures = std::move(failures);
    return result;
}

formula::RunResult totalPayReport(db::Table& table, const framework::report::ReportCondition& condition,
                                  const PayArithmetic& arithmetic, int passes, const RowsStep& last) {
    std::vector<db::Record> rows = table.fetch(condition.toQuery(table.decl(), "nstr"));
    const std::vector<db::Record> before = rows;
    formula::RunResult result = computePayRows(arithmetic, table, rows, passes);
    if (last) last(rows);
    const std::vector<std::string> cells = cellsOf(arithmetic);
    db::Transaction tx(table.container());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        db::FieldValues changed;
        for (const std::string& cell : cells)
            if (!(rows[r][cell] == before[r][cell])) changed.emplace_back(cell, rows[r][cell]);
        if (!changed.empty()) table.update(rows[r].recno(), changed);
    }
    tx.commit();
    return result;
}

}  // namespace pelt::reports::payroll
