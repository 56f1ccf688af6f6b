#pragma once
// The usual do_uorg_sum_repl: rows with the same nstr are the same row; each amount cell of the
// source is added into (or subtracted from) the target's. Cross-marked cells on either side are left.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/db/record.h"

namespace pelt::framework::consolidation {

class SameRowSum {
public:
    explicit SameRowSum(std::vector<std::string> columns) : columns_(std::move(columns)) {}
    bool operator()(db::Record& target, const db::Record& source, int op);

private:
    // Positions of nstr and the columns in the records of one table, found once per layout.
    struct Positions {
        const db::Layout* layout = nullptr;
        std::vector<std::size_t> at;
        std::vector<std::string> names;
        const std::vector<std::size_t>& of(const db::Layout& of, const std::vector<std::string>& columns);
    };

    std::vector<std::string> columns_;
    Positions target_, source_;
};

}  // namespace pelt::framework::consolidation
