#pragma once
// The usual do_uorg_sum_repl: rows of the same key (nstr unless told) are the same row; each amount
// cell of the source is added into (or subtracted from) the target's. Cross-marked cells on either
// side are left, and so is a column that either table lacks.
#include <string>
#include <vector>

#include "framework/consolidation/row_hook.h"

namespace pelt::framework::consolidation {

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
