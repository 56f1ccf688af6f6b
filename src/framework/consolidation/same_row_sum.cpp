/*
 * Makes merges that add one source record into one target record. Column names become cell
 * positions once per pair of layouts, so the work repeated for each pair of records goes by
 * position.
 */
#include "framework/consolidation/same_row_sum.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "framework/consolidation/row_key.h"

namespace pelt::framework::consolidation {

RowMerge onePerReportRow(RowMerge merge) {
    // The set is held by shared pointer, so copies of the returned merge refuse the same report
    // rows.
    return [merge = std::move(merge), taken = std::make_shared<std::set<std::int64_t>>()](
               db::Record& to, const db::Record& from, int op) {
        // A report row counts as taken only after a successful merge: if the keys differ, a later
        // source row may still merge into it.
        if (taken->contains(to.recno()) || !merge(to, from, op)) return false;
        taken->insert(to.recno());
        return true;
    };
}

RowMerge SameRowSum::operator()(const db::Layout& target, const db::Layout& source) const {
    const RowKey key(key_);
    std::vector<std::pair<std::size_t, std::size_t>> cells;
    for (const std::string& column : columns_) {
        const auto to = target.find(column);
        const auto from = source.find(column);
        if (to && from) cells.emplace_back(*to, *from);
    }
    return SummedCells{
        .targetKey = key.bind(target), .sourceKey = key.bind(source), .cells = std::move(cells)};
}

bool SummedCells::operator()(db::Record& to, const db::Record& from, int op) const {
    if (!targetKey.same(to, sourceKey, from)) return false;
    for (const auto& [t, s] : cells)
        if (const auto sum = report::mergedCell(to.at(t), from.at(s), op)) to.at(t) = *sum;
    return true;
}

}  // namespace pelt::framework::consolidation
