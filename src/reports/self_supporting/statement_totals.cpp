/*
 * Totals a statement by the row book's formulas. totalStatement fetches the report's rows, keeps a
 * copy, has computeStatement change them in memory and writes the differences. The arithmetic is
 * left to the two-column totals; this code supplies the formula of each row and the sign rule.
 */
#include "reports/self_supporting/statement_totals.h"

#include "reports/self_supporting/two_column_totals.h"

namespace pelt::reports::self_supporting {
namespace {

namespace formula = framework::formula;

const TwoColumns kColumns{.rowField = "nstr", .first = kNowField, .second = kPreviousField};

// Brings the code to scale 0 before taking the mantissa, so 50.00 gives 50 and not 5000.
std::int64_t rowCode(const db::Record& row) { return row["nstr"].decimal().rescaled(0).mantissa(); }

// The zero takes the value's scale so that a blanked amount keeps the same decimals. A value of
// -12.50 becomes 0.00 on row 50 and 12.50 on row 55, and stays -12.50 on a row in neither set.
db::Decimal bySign(const StatementDecl& decl, std::int64_t row, const db::Decimal& value) {
    const db::Decimal zero = db::Decimal(0).rescaled(value.scale());
    if (decl.profitRows.count(row) != 0) return value > zero ? value : zero;
    if (decl.lossRows.count(row) != 0) return value < zero ? zero - value : zero;
    return value;
}

}  // namespace

std::map<std::int64_t, std::string> bookFormulas(const db::Table& book) {
    std::map<std::int64_t, std::string> formulas;
    for (const db::Record& entry : book.fetch({.order = "nstr"}))
        formulas.try_emplace(rowCode(entry), std::string(entry["formula"].text()));
    return formulas;
}

formula::RunResult computeStatement(const StatementDecl& decl, db::Table& table,
                                    std::vector<db::Record>& rows,
                                    const std::map<std::int64_t, std::string>& formulas) {
    // An empty text marks a row as not computed. That covers entered and imported lines and codes
    // the book lacks; the formula stored in the report row itself is not consulted.
    const FormulaOf formulaOf = [&](const db::Record& row) {
        const auto found = formulas.find(rowCode(row));
        return found != formulas.end() && isComputed(decl, found->second) ? found->second : std::string();
    };
    // Left empty when the form has no sign rows, and computeTwoColumns then skips the sign step
    // altogether.
    SignRule sign;
    if (!decl.profitRows.empty() || !decl.lossRows.empty())
        sign = [&decl](std::int64_t row, const db::Decimal& value) { return bySign(decl, row, value); };
    return computeTwoColumns(table, kColumns, rows, formulaOf, sign);
}

formula::RunResult totalStatement(const StatementDecl& decl, db::Table& table,
                                  const framework::report::ReportCondition& condition,
                                  const db::Table& book) {
    std::vector<db::Record> rows = table.fetch(condition.toQuery(table.decl()));
    // Copied before the computation, which sorts and overwrites rows; without the copy there would
    // be nothing to compare with when writing.
    const std::vector<db::Record> stored = rows;
    formula::RunResult result = computeStatement(decl, table, rows, bookFormulas(book));
    writeTwoColumns(table, kColumns, stored, rows);
    return result;
}

}  // namespace pelt::reports::self_supporting
