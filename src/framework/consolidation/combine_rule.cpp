/*
 * Collects values for two kinds of mean and divides only when the mean is read, so rounding
 * happens once, at the end.
 */
#include "framework/consolidation/combine_rule.h"

namespace pelt::framework::consolidation {

void WeightedMean::add(const db::Decimal& value, const db::Decimal& volume) {
    // A crossed value must not leave its volume in the divisor, so the pair is skipped whole.
    if (value.isCross() || volume.isCross()) return;
    weighted += value * volume;
    weight += volume;
}

db::Decimal WeightedMean::mean(int scale) const {
    return weight.isZero() ? db::Decimal(0).rescaled(scale) : db::Decimal::divide(weighted, weight, scale);
}

void MeanOfPositives::add(const db::Decimal& value) {
    if (value <= db::Decimal(0)) return;
    sum += value;
    ++count;
}

db::Decimal MeanOfPositives::mean(int scale) const {
    return count == 0 ? db::Decimal(0).rescaled(scale)
                      : db::Decimal::divide(sum, db::Decimal(static_cast<std::int64_t>(count)), scale);
}

}  // namespace pelt::framework::consolidation
