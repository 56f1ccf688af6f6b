#include "framework/consolidation/same_row_sum.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <variant>

#include "framework/consolidation/row_key.h"
#include "framework/report/cells.h"

namespace pelt::framework::consolidation {

namespace {

// The sum or difference of two amount cells, or nullopt when either holds the cross mark. Amounts
// of one scale are added by their mantissas; the exact sum takes the rest and reports an overflow.
std::optional<db::Decimal> combined(const db::Value& cell, const db::Value& add, int op) {
    static constexpr std::int64_t kCross[] = {-1, -10, -100, -1000, -10000, -100000, -1000000};
    const auto* a = std::get_if<db::Decimal>(&cell.variant());
    const auto* b = std::get_if<db::Decimal>(&add.variant());
    if (a && b && a->scale() == b->scale()) {
        const std::int64_t cross = kCross[a->scale()];
        if (a->mantissa() == cross || b->mantissa() == cross) return std::nullopt;
        std::int64_t m = 0;
        const bool overflow = op == 0 ? __builtin_add_overflow(a->mantissa(), b->mantissa(), &m)
                                      : __builtin_sub_overflow(a->mantissa(), b->mantissa(), &m);
        if (!overflow) return db::Decimal::fromMantissa(m, a->scale());
    } else if (report::isCrossCell(cell) || report::isCrossCell(add)) {
        return std::nullopt;
    }
    return op == 0 ? report::amountOf(cell) + report::amountOf(add)
                   : report::amountOf(cell) - report::amountOf(add);
}

}  // namespace

RowMerge SameRowSum::operator()(const db::Layout& target, const db::Layout& source) const {
    const RowKey key(key_);
    std::vector<std::pair<std::size_t, std::size_t>> cells;
    for (const std::string& column : columns_) {
        const auto to = target.find(column);
        const auto from = source.find(column);
        if (to && from) cells.emplace_back(*to, *from);
    }
    return [targetKey = key.bind(target), sourceKey = key.bind(source), cells = std::move(cells)](
               db::Record& to, const db::Record& from, int op) {
        if (!targetKey.same(to, sourceKey, from)) return false;
        for (const auto& [t, s] : cells)
            if (const auto sum = combined(to.at(t), from.at(s), op)) to.at(t) = *sum;
        return true;
    };
}

}  // namespace pelt::framework::consolidation
