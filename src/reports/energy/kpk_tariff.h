#pragma once
// The programme-code digit rule and the hierarchical tariff mean of the all-KPK report.
#include <cstdint>
#include <vector>

#include "platform/db/decimal.h"

namespace pelt::reports::energy {

// The code with its last `digits` digits replaced by zeros; 0 for a code of no more digits, -1 included.
std::int64_t zeroedDigits(std::int64_t code, int digits);

struct ProgrammeTariff {
    std::int64_t kpk = 0;
    db::Decimal tariff;
};

// The mean over the four-digit groups of the means over their last-digit groups of the means over
// their programmes, of the tariffs that are neither 0 nor -1, rounded to `decimals`; 0 when there is none.
db::Decimal tariffMean(const std::vector<ProgrammeTariff>& tariffs, int decimals);

}  // namespace pelt::reports::energy
