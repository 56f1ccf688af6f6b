/*
 * Merges two cells on their integer mantissas where it can, and falls back to exact amounts when a
 * cell is not a decimal, the scales differ, the scale has no cross mark or the result overflows.
 */
#include "framework/report/cell_merge.h"

#include <cstdint>
#include <variant>

#include "framework/report/cells.h"

namespace pelt::framework::report {
std::optional<db::Decimal> mergedCell(const db::Value& target, const db::Value& source, int op) {
    const auto* a = std::get_if<db::Decimal>(&target.variant());
    const auto* b = std::get_if<db::Decimal>(&source.variant());
    // At scale 2, 1.50 and 2.25 merge as 150 + 225 = 375, that is 3.75.
    if (a && b && a->scale() == b->scale()) {
        if (const auto merged = mergedMantissa(a->mantissa(), b->mantissa(), a->scale(), op)) {
            if (merged->keep) return std::nullopt;
            return db::Decimal::fromMantissa(merged->mantissa, a->scale());
        }
    }
    // A sum beyond the mantissas has no crossed cell; the exact sum takes it.
    if (isCrossCell(target) || isCrossCell(source)) return std::nullopt;
    return op == 0 ? amountOf(target) + amountOf(source) : amountOf(target) - amountOf(source);
}

}  // namespace pelt::framework::report
