#include "reports/branch/weighted_quality.h"

#include <algorithm>
#include <map>

#include "reports/branch/letter_map.h"

namespace pelt::reports::branch {

namespace {

constexpr RowRange kQualityRanges[] = {{30, 44}, {48, 58}, {62, 64},  {68, 70},  {74, 76},
                                       {80, 89}, {93, 95}, {99, 101}, {105, 119}};

struct Sums {
    db::Decimal weighted;
    db::Decimal weight;
};

}  // namespace

bool QualityRows::holds(int nstr) const {
    return std::any_of(ranges.begin(), ranges.end(),
                       [nstr](const RowRange& r) { return r.first <= nstr && nstr <= r.last; });
}

std::span<const RowRange> qualityRanges() { return kQualityRanges; }

void weighQualities(std::vector<db::Record>& own, std::span<const db::Record> incoming,
                    const QualityRows& rows) {
    std::map<int, std::vector<Sums>> sums;
    for (const auto& in : incoming) {
        const int nstr = rowNumber(in);
        if (!rows.holds(nstr)) continue;
        auto& row = sums.try_emplace(nstr, rows.pairs.size()).first->second;
        for (std::size_t i = 0; i < rows.pairs.size(); ++i) {
            const auto quality = valueOrZero(in, rows.pairs[i].quality);
            const auto weight = valueOrZero(in, rows.pairs[i].weight);
            if (quality.isCross() || weight.isCross()) continue;
            row[i].weighted += quality * weight;
            row[i].weight += weight;
        }
    }
    for (auto& line : own) {
        const auto found = sums.find(rowNumber(line));
        if (found == sums.end()) continue;
        for (std::size_t i = 0; i < rows.pairs.size(); ++i) {
            const auto& [weighted, weight] = found->second[i];
            auto& cell = line[rows.pairs[i].quality];
            if (weight.isZero() || cell.decimal().isCross()) continue;
            cell = db::Decimal::divide(weighted, weight, 2);
        }
    }
}

}  // namespace pelt::reports::branch
