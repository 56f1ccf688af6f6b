#pragma once
// The quality step after the subordinates' lines are merged: in the quality rows each quality (ash,
// sulphur, moisture) becomes the average of the subordinates' qualities weighted by the volume of its
// group, whatever the report held before.
#include <span>
#include <string_view>
#include <vector>

#include "platform/db/record.h"

namespace pelt::reports::branch {

struct QualityPair {
    std::string_view quality;
    std::string_view weight;
};

// Row numbers first to last, both included.
struct RowRange {
    int first;
    int last;
};

struct QualityRows {
    std::span<const QualityPair> pairs;
    std::span<const RowRange> ranges;

    bool holds(int nstr) const;
};

// The row numbers whose qualities are weighted in the production reports.
std::span<const RowRange> qualityRanges();

// In each of `own` whose row number lies in the ranges, every pair's quality becomes Σ(quality × weight) /
// Σ weight over the `incoming` rows of that number, to two decimals. A cell holding -1 takes no part: the
// own quality keeps it, an incoming pair with a -1 quality or weight adds nothing. A quality that no
// incoming weight reaches (Σ weight is 0) keeps its value. A field an incoming row lacks reads 0.
void weighQualities(std::vector<db::Record>& own, std::span<const db::Record> incoming,
                    const QualityRows& rows);

}  // namespace pelt::reports::branch
