/*
 * Computes the balance's total rows in two loops over the same rows. The first looks each row up
 * in the row book, fills a map from row number to three exact amounts and parses the formulas of
 * total rows. The second evaluates the parsed formulas in row order against that map and puts the
 * results back into it, so later formulas build on earlier totals. Parse and evaluation errors are
 * collected in the result, and the loops go on with the next row.
 */
#include "reports/balance/balance_totals.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "framework/formula/evaluate.h"
#include "framework/formula/messages.h"
#include "framework/formula/parser.h"
#include "framework/formula/stored_amount.h"
#include "framework/report/cells.h"

namespace pelt::reports::balance {

namespace {

namespace formula = framework::formula;
using Values = std::array<formula::Exact, kAmountFields.size()>;

constexpr const char* kPart = "Баланс";

// Points into the caller's rows and books, so neither may be resized or freed while the totals
// run. `parsed` stays empty for a row that is no total and for one whose formula did not parse;
// the second loop skips both.
struct TotalRow {
    db::Record* record;
    const BookRow* book;
    std::optional<formula::Formula> parsed;
};

Values storedValues(const db::Record& row) {
    Values values;
    for (std::size_t c = 0; c < kAmountFields.size(); ++c)
        values[c] = formula::Exact::fromDecimal(framework::report::amountOf(row[kAmountFields[c]]));
    return values;
}

// The row's three results, or the reason it has none.
Values evaluateRow(const formula::Formula& parsed, const std::map<std::int64_t, Values>& terms) {
    for (const formula::CellName& cell : parsed.cells)
        if (cell.prefix != "s")
            throw formula::FormulaError(
                fmt::format("{} «{}»", formula::messages::kUnboundPrefix, cell.prefix));
    Values results;
    for (std::size_t c = 0; c < kAmountFields.size(); ++c) {
        // `slots` runs parallel to `parsed.cells`, while `column` holds only the values found: for
        // s10, s20 and s30 with row 20 missing, the slots are 0, kNoTerm, 1 and the column has two
        // values.
        std::vector<formula::Exact> column;
        std::vector<std::int32_t> slots;
        for (const formula::CellName& cell : parsed.cells) {
            const auto found = terms.find(cell.row);
            if (found == terms.end()) {
                slots.push_back(formula::kNoTerm);
                continue;
            }
            slots.push_back(static_cast<std::int32_t>(column.size()));
            column.push_back(found->second[c]);
        }
        results[c] = formula::evaluate(parsed, slots, column);
    }
    return results;
}

}  // namespace

formula::RunResult balanceTotals(std::vector<db::Record>& rows, const BalanceBooks& books,
                                 const db::TableDecl& decl) {
    formula::RunResult result;
    std::vector<TotalRow> order;
    std::map<std::int64_t, Values> terms;
    for (db::Record& record : rows) {
        const BookRow* book = books.row(record["p_bal_spr"].text());
        if (book == nullptr) continue;
        TotalRow row{&record, book, std::nullopt};
        switch (formulaKind(book->formula)) {
            case FormulaKind::Data:
            case FormulaKind::Balance:
            case FormulaKind::Posting:
                terms[book->nstr] = storedValues(record);
                break;
            case FormulaKind::Total:
                // Entered before any total is evaluated, so an earlier formula that names this row
                // reads 0; the zero also remains when this row's own formula fails.
                terms[book->nstr] = Values{};
                try {
                    row.parsed = formula::parseFormula(book->formula);
                } catch (const formula::ParseError& e) {
                    result.failures.push_back({kPart, book->nstr, book->formula, e.what()});
                }
                break;
            case FormulaKind::Other:
                terms[book->nstr] = Values{};
                break;
        }
        order.push_back(std::move(row));
    }
    for (TotalRow& row : order) {
        if (!row.parsed) continue;
        try {
            const Values results = evaluateRow(*row.parsed, terms);
            // All three amounts are converted before a cell is written, so a FormulaError in the
            // third column cannot leave the first two changed.
            std::array<db::Decimal, kAmountFields.size()> stored;
            for (std::size_t c = 0; c < kAmountFields.size(); ++c)
                stored[c] = formula::storedAmount(results[c], decl.field(kAmountFields[c]));
            // Later totals read the amount as converted for its field, not the exact result, so
            // they add up what the rows really hold.
            Values lent;
            for (std::size_t c = 0; c < kAmountFields.size(); ++c) {
                (*row.record)[kAmountFields[c]] = stored[c];
                lent[c] = formula::Exact::fromDecimal(stored[c]);
            }
            terms[row.book->nstr] = lent;
        } catch (const formula::FormulaError& e) {
            result.failures.push_back({kPart, row.book->nstr, row.book->formula, e.what()});
        }
    }
    return result;
}

}  // namespace pelt::reports::balance
