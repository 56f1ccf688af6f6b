#include "framework/report/cell_merge.h"

#include <cstdint>
#include <variant>

#include "framework/report/cells.h"

namespace pelt::framework::report {
std::optional<MantissaMerge> mergedMantissa(std::int64_t target, std::int64_t source, int scale, int op) {
    static constexpr std::int64_t kCross[] = {-1, -10, -100, -1000, -10000, -100000, -1000000};
    if (scale < 0 || scale >= static_cast<int>(std::size(kCross))) return std::nullopt;
    if (target == kCross[scale] || source == kCross[scale]) return MantissaMerge{.keep = true};
    std::int64_t m = 0;
    const bool overflow =
        op == 0 ? __builtin_add_overflow(target, source, &m) : __builtin_sub_overflow(target, source, &m);
    if (overflow) return std::nullopt;
    return MantissaMerge{.mantissa = m};
}

std::optional<db::Decimal> mergedCell(const db::Value& target, const db::Value& source, int op) {
    const auto* a = std::get_if<db::Decimal>(&target.variant());
    const auto* b = std::get_if<db::Decimal>(&source.variant());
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
