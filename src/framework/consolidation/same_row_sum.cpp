#include "framework/consolidation/same_row_sum.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "framework/consolidation/row_key.h"
#include "framework/report/cells.h"
#include "platform/db/names.h"

namespace pelt::framework::consolidation {

RowMerge onePerReportRow(RowMerge merge) {
    return [merge = std::move(merge), taken = std::make_shared<std::set<std::int64_t>>()](
               db::Record& to, const db::Record& from, int op) {
        if (taken->contains(to.recno()) || !merge(to, from, op)) return false;
        taken->insert(to.recno());
        return true;
    };
}

RowMerge SameRowSum::operator()(const db::Layout& target, const db::Layout& source) const {
    const RowKey key(key_);
    std::vector<std::pair<std::size_t, std::size_t>> cells;
    for (const std::string& column : columns_) {
        if (!code_.empty() && db::sameName(column, code_)) continue;
        const auto to = target.find(column);
        const auto from = source.find(column);
        if (to && from) cells.emplace_back(*to, *from);
    }
    SummedCells merge{.targetKey = key.bind(target), .sourceKey = key.bind(source), .cells = std::move(cells)};
    if (!code_.empty()) merge.code = std::pair{target.at(code_), source.at(code_)};
    return merge;
}

bool SummedCells::operator()(db::Record& to, const db::Record& from, int op) const {
    if (!targetKey.same(to, sourceKey, from)) return false;
    if (code) {
        const std::int64_t own = report::wholeOf(to.at(code->first));
        if (own != report::wholeOf(from.at(code->second))) {
            if (own != 0) return false;
            to.at(code->first) = from.at(code->second);
        }
    }
    for (const auto& [t, s] : cells)
        if (const auto sum = report::mergedCell(to.at(t), from.at(s), op)) to.at(t) = *sum;
    return true;
}

}  // namespace pelt::framework::consolidation
