/*
 * Accumulates every row into per-field totals and, for a quality row, into weighted means, then
 * picks one result per field in the order of `fields`.
 */
#include "reports/branch/period_figures.h"

#include <map>

#include "framework/consolidation/dated_mean.h"

namespace pelt::reports::branch {

std::vector<db::Decimal> periodFigures(std::span<const db::Record> rows,
                                       std::span<const std::string_view> fields, const QualityRows& qualities,
                                       int nstr) {
    const bool weighs = qualities.holds(nstr);
    std::vector<framework::consolidation::TotalOverDates> totals(fields.size());
    std::map<std::string_view, framework::consolidation::WeightedOverDates> means;
    for (const auto& row : rows) {
        const auto date = row["datvz"].date();
        for (std::size_t i = 0; i < fields.size(); ++i) totals[i].add(date, row[fields[i]].decimal());
        // Means get entries only here, so in any other row the lookup below misses and a quality
        // field is summed like an amount.
        if (weighs)
            for (const auto& pair : qualities.pairs)
                means[pair.quality].addOwn(date, row[pair.quality].decimal(), row[pair.weight].decimal());
    }
    std::vector<db::Decimal> figures;
    figures.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Means are keyed by field name while totals go by position; with no rows, even a quality
        // falls back to its empty total.
        const auto mean = means.find(fields[i]);
        figures.push_back(mean != means.end() ? mean->second.mean(2) : totals[i].sum());
    }
    return figures;
}

}  // namespace pelt::reports::branch
