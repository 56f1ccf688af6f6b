#pragma once
// The 50 columns of the estimate editor's grid: field and heading, left to right.
#include <string>
#include <vector>

namespace pelt::reports::estimate {

struct EstimateColumn {
    std::string field;
    std::string caption;
    bool checkBox = false;
};

const std::vector<EstimateColumn>& estimateColumns();

}  // namespace pelt::reports::estimate
