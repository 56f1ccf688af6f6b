#pragma once
// The quality step after the subordinates' lines are merged: in the quality rows each quality (ash,
// sulphur, moisture) is the mean of the report's own quality and the subordinates', weighted by the
// volume of its group; the merge leaves the qualities of those rows unsummed.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/combine_rule.h"
#include "platform/db/record.h"

namespace pelt::reports::branch {

struct QualityPair {
    std::string_view quality;
    std::string_view weight;
};

// The WeightedBy columns of a family's declaration as quality and volume.
std::vector<QualityPair> weightedPairs(
    std::span<const framework::consolidation::CombineRule<std::string_view>> rules);

// Row numbers first to last, both included.
struct RowRange {
    int first;
    int last;
};

struct QualityRows {
    std::span<const QualityPair> pairs;
    std::span<const RowRange> ranges;

    bool holds(int nstr) const;
    // The field is the quality of a pair.
    bool weighs(std::string_view field) const;
};

// The field of a branch report's row keeping its own weighted figures (qualities, a price of a tonne, a
// distance) while their mean with the subordinates' stands in their place, as "field=value;" pairs.
inline constexpr std::string_view kOwnQualities = "own_q";

// The "field=value;" pairs of kOwnQualities and back; a pair that does not read is left out.
std::map<std::string, db::Decimal> keptFigures(std::string_view text);
std::string keptText(const std::map<std::string, db::Decimal>& kept);

// The row numbers whose qualities are weighted in the production reports.
std::span<const RowRange> qualityRanges();

// In each of `own` whose row number lies in the ranges and that an `incoming` row of its number reached,
// every pair's quality is reckoned to two decimals. `own` holds the volumes after the merge (op 0 added the
// incoming ones, any other op subtracted them) and the qualities before it. Adding, the quality becomes
// Σ(quality × volume) / Σ volume over the own row (its volume before the merge) and the incoming rows;
// subtracting gives back the own quality that mean was made of: exactly as typed from kOwnQualities where
// the rows hold it (adding keeps them there), else worked back from the mean. No volume gives 0. A cell
// holding -1 takes no part: an own -1 quality stays, an own -1 volume leaves the own quality out of the
// mean (subtracting without the kept quality leaves the cell, as adding used to), an incoming pair with a
// -1 quality or volume weighs nothing. A field an incoming row lacks reads 0.
void weighQualities(std::vector<db::Record>& own, std::span<const db::Record> incoming,
                    const QualityRows& rows, int op);

}  // namespace pelt::reports::branch
