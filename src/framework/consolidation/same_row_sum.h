#pragma once
// The usual do_uorg_sum_repl: rows of the same key (nstr unless told) are the same row; each amount
// cell of the source merges into the target's, a cross-marked cell on either side left; a column that
// either table lacks is left.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "framework/consolidation/row_hook.h"
#include "framework/consolidation/row_key.h"
#include "framework/report/cell_merge.h"

namespace pelt::framework::consolidation {

// The merge prepared for one source table, taking at most one of its rows into each report row: a report
// row it merged into already refuses the source's further rows.
RowMerge onePerReportRow(RowMerge merge);

// The merge SameRowSum prepares for one target and one source layout: rows of the same key, each cell of
// `cells` (target, source position) merged.
struct SummedCells {
    RowKey::Bound targetKey, sourceKey;
    std::vector<std::pair<std::size_t, std::size_t>> cells;
    bool operator()(db::Record& to, const db::Record& from, int op) const;
};

class SameRowSum {
public:
    explicit SameRowSum(std::vector<std::string> columns, std::vector<std::string> key = {"nstr"})
        : columns_(std::move(columns)), key_(std::move(key)) {}
    // The merge for records of these layouts (a RowHook).
    RowMerge operator()(const db::Layout& target, const db::Layout& source) const;

private:
    std::vector<std::string> columns_;
    std::vector<std::string> key_;
};

}  // namespace pelt::framework::consolidation
