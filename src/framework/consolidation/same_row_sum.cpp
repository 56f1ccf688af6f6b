#include "framework/consolidation/same_row_sum.h"

#include <cstddef>
#include <utility>

#include "framework/consolidation/row_key.h"
#include "framework/report/cells.h"

namespace pelt::framework::consolidation {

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
        for (const auto& [t, s] : cells) {
            db::Value& cell = to.at(t);
            const db::Value& add = from.at(s);
            if (report::isCrossCell(cell) || report::isCrossCell(add)) continue;
            const db::Decimal amount = report::amountOf(add);
            cell = op == 0 ? report::amountOf(cell) + amount : report::amountOf(cell) - amount;
        }
        return true;
    };
}

}  // namespace pelt::framework::consolidation
