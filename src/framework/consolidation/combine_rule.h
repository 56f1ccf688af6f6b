#pragma once
// How a figure of a report combines when the subordinates' reports are added in or taken out, carried up,
// gathered into the all-programme report or printed for a period of several dates. Each family declares
// its figures once (a column name, or a row number where the rows differ) beside its columns; a figure
// it does not name is added. Adding, subtracting and the period prints read that one declaration.
#include <ranges>

#include "platform/db/decimal.h"

namespace pelt::framework::consolidation {

enum class Combine {
    Sum,            // amounts, volumes, a headcount of one date
    WeightedBy,     // the mean weighted by the named volume (qualities, calorific value, price of a tonne)
    Recomputed,     // computed again from the sums of the figures it comes from (shares, rates, averages)
    MeanOverDates,  // over a period the mean of its dates; over organisations added (average headcount)
    Kept,           // kept from the report, never added (a route's distance)
    MeanAboveZero,  // the mean of the subordinates' values above 0; the own value comes back on subtracting
};

template <typename Figure>
struct CombineRule {
    Figure figure;
    Combine how = Combine::Sum;
    Figure weight = {};     // the volume a WeightedBy figure is weighted by; the divisor of a ratio
    Figure numerator = {};  // a Recomputed ratio: this figure over `weight`
    Figure kept = {};       // a MeanAboveZero figure: where the own value waits while the mean stands
};

// The declared rule of the figure among `rules` (a range of CombineRule); Sum for a figure not declared.
template <typename Rules, typename Figure>
auto ruleOf(const Rules& rules, const Figure& figure) {
    using Rule = std::ranges::range_value_t<Rules>;
    for (const auto& rule : rules)
        if (rule.figure == figure) return Rule(rule);
    return Rule{figure};
}

// Σ value × volume and Σ volume, unrounded until the mean is read.
struct WeightedMean {
    db::Decimal weighted;
    db::Decimal weight;

    void add(const db::Decimal& value, const db::Decimal& volume);
    // The mean to `scale` decimals; 0 without volume.
    db::Decimal mean(int scale) const;
};

// The values above 0 and their number.
struct MeanOfPositives {
    db::Decimal sum;
    int count = 0;

    void add(const db::Decimal& value);
    // The mean to `scale` decimals; 0 without a value above 0.
    db::Decimal mean(int scale) const;
};

}  // namespace pelt::framework::consolidation
