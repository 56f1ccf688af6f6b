/*
 * Works out a row's balance without storing it; an empty result tells the caller to leave the
 * target cell alone.
 */
#include "framework/report/closing_balance.h"

#include "framework/report/cells.h"

namespace pelt::framework::report {

std::optional<db::Decimal> balanceOf(const db::Record& row, const BalanceFormula& formula) {
    if (isCrossCell(row[formula.target])) return std::nullopt;
    db::Decimal result;
    for (const auto& [field, sign] : formula.terms) {
        if (formula.crossedTermKeepsRow && isCrossCell(row[field])) return std::nullopt;
        const db::Decimal amount = summedAmountOf(row[field]);
        // Only the direction of the sign counts, not its size: 100 and 50 added, 30 subtracted
        // give 120.
        result += sign > 0 ? amount : -amount;
    }
    return result;
}

}  // namespace pelt::framework::report
