#include "framework/report/cell_merge.h"

#include <cstdint>
#include <variant>

#include "framework/report/cells.h"

namespace pelt::framework::report {
std::optional<db::Decimal> mergedCell(const db::Value& target, const db::Value& source, int op) {
    static constexpr std::int64_t kCross[] = {-1, -10, -100, -1000, -10000, -100000, -1000000};
    const auto* a = std::get_if<db::Decimal>(&target.variant());
    const auto* b = std::get_if<db::Decimal>(&source.variant());
    if (a && b && a->scale() == b->scale() && a->scale() < static_cast<int>(std::size(kCross))) {
        const std::int64_t cross = kCross[a->scale()];
        if (a->mantissa() == cross) return std::nullopt;
        if (b->mantissa() == cross) return std::nullopt;
        std::int64_t m = 0;
        const bool overflow = op == 0 ? __builtin_add_overflow(a->mantissa(), b->mantissa(), &m)
                                      : __builtin_sub_overflow(a->mantissa(), b->mantissa(), &m);
        if (!overflow) return db::Decimal::fromMantissa(m, a->scale());
    } else if (isCrossCell(target) || isCrossCell(source)) {
        return std::nullopt;
    }
    return op == 0 ? amountOf(target) + amountOf(source) : amountOf(target) - amountOf(source);
}

}  // namespace pelt::framework::report
