#include "framework/consolidation/same_row_sum.h"

#include <cstddef>
#include <utility>

#include "framework/consolidation/row_key.h"

namespace pelt::framework::consolidation {

RowMerge SameRowSum::operator()(const db::Layout& target, const db::Layout& source) const {
    const RowKey key(key_);
    std::vector<std::pair<std::size_t, std::size_t>> cells;
    for (const std::string& column : columns_) {
        const auto to = target.find(column);
        const auto from = source.find(column);
        if (to && from) cells.emplace_back(*to, *from);
    }
    return [targetKey = key.bind(target), sourceKey = key.bind(source), cells = std::move(cells),
            rule = rule_](db::Record& to, const db::Record& from, int op) {
        if (!targetKey.same(to, sourceKey, from)) return false;
        for (const auto& [t, s] : cells)
            if (const auto sum = report::mergedCell(to.at(t), from.at(s), op, rule)) to.at(t) = *sum;
        return true;
    };
}

}  // namespace pelt::framework::consolidation
