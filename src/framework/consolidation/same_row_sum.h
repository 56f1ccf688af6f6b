#pragma once
// The usual do_uorg_sum_repl: rows of the same key (nstr unless told) are the same row; each amount
// cell of the source merges into the target's by the form's rule for the cross mark (by default a
// cross-marked cell on either side is left); a column that either table lacks is left.
#include <string>
#include <vector>

#include "framework/consolidation/row_hook.h"
#include "framework/report/cell_merge.h"

namespace pelt::framework::consolidation {

class SameRowSum {
public:
    explicit SameRowSum(std::vector<std::string> columns, std::vector<std::string> key = {"nstr"},
                        report::MergeRule rule = report::MergeRule::KeepCrossed)
        : columns_(std::move(columns)), key_(std::move(key)), rule_(rule) {}
    // The merge for records of these layouts (a RowHook).
    RowMerge operator()(const db::Layout& target, const db::Layout& source) const;

private:
    std::vector<std::string> columns_;
    std::vector<std::string> key_;
    report::MergeRule rule_;
};

}  // namespace pelt::framework::consolidation
