/*
 * Works in two passes: the incoming rows are first summed by row number and pair, then the own
 * rows whose numbers were met are recalculated from those sums. Index i stands for the same pair
 * in the rules and in the sums, so both passes walk the pairs in one order. The own figures travel
 * from an adding call to a later subtracting one as text in the row itself, written by keptText
 * and read back by keptFigures.
 */
#include "reports/branch/weighted_quality.h"

#include <algorithm>
#include <map>
#include <string>

#include "reports/branch/letter_map.h"

namespace pelt::reports::branch {

namespace {

constexpr RowRange kQualityRanges[] = {{30, 44}, {48, 58}, {62, 64},  {68, 70},  {74, 76},
                                       {80, 89}, {93, 95}, {99, 101}, {105, 119}};

// The incoming side of one pair on one row number.
struct Sums {
    db::Decimal merged;    // the volumes the merge added or subtracted
    db::Decimal weighted;  // Σ quality × volume of the pairs that weigh
    db::Decimal weight;    // Σ volume of those pairs
};

}  // namespace

std::map<std::string, db::Decimal> keptFigures(std::string_view text) {
    std::map<std::string, db::Decimal> kept;
    while (!text.empty()) {
        // Text without a closing ";" still yields its last part: "a=1;b=2" gives both fields. The
        // clamp further down keeps the removal within what is left.
        const auto end = std::min(text.find(';'), text.size());
        const auto part = text.substr(0, end);
        if (const auto eq = part.find('='); eq != std::string_view::npos)
            if (const auto value = db::Decimal::parse(part.substr(eq + 1)))
                kept.emplace(std::string(part.substr(0, eq)), *value);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return kept;
}

std::string keptText(const std::map<std::string, db::Decimal>& kept) {
    std::string text;
    for (const auto& [field, value] : kept) text += field + "=" + value.toString() + ";";
    return text;
}

bool QualityRows::holds(int nstr) const {
    return std::any_of(ranges.begin(), ranges.end(),
                       [nstr](const RowRange& r) { return r.first <= nstr && nstr <= r.last; });
}

std::span<const RowRange> qualityRanges() { return kQualityRanges; }

std::vector<QualityPair> weightedPairs(
    std::span<const framework::consolidation::CombineRule<std::string_view>> rules) {
    std::vector<QualityPair> pairs;
    for (const auto& rule : rules)
        if (rule.how == framework::consolidation::Combine::WeightedBy)
            pairs.push_back({rule.figure, rule.weight});
    return pairs;
}

bool QualityRows::weighs(std::string_view field) const {
    return std::any_of(pairs.begin(), pairs.end(), [field](const QualityPair& p) { return p.quality == field; });
}

void weighQualities(std::vector<db::Record>& own, std::span<const db::Record> incoming,
                    const QualityRows& rows, int op) {
    std::map<int, std::vector<Sums>> sums;
    for (const auto& in : incoming) {
        const int nstr = rowNumber(in);
        if (!rows.holds(nstr)) continue;
        auto& row = sums.try_emplace(nstr, rows.pairs.size()).first->second;
        for (std::size_t i = 0; i < rows.pairs.size(); ++i) {
            const auto quality = valueOrZero(in, rows.pairs[i].quality);
            const auto weight = valueOrZero(in, rows.pairs[i].weight);
            if (weight.isCross()) continue;
            // Counted before the quality is looked at, because a volume beside a crossed quality
            // was merged too and has to come off the own volume. If the merge gave 150 and 50 of
            // it has a crossed quality, the own volume is still 100.
            row[i].merged += weight;
            if (quality.isCross()) continue;
            row[i].weighted += quality * weight;
            row[i].weight += weight;
        }
    }
    for (auto& line : own) {
        const auto found = sums.find(rowNumber(line));
        if (found == sums.end()) continue;
        const bool keeps = line.layout().find(kOwnQualities).has_value();
        auto kept = keeps ? keptFigures(line[kOwnQualities].text()) : std::map<std::string, db::Decimal>{};
        // This has to happen before the loop below overwrites the cells with means. A crossed
        // quality is not stored.
        if (keeps && op == 0) {
            kept.clear();
            for (const auto& pair : rows.pairs)
                if (const auto q = valueOrZero(line, pair.quality); !q.isCross())
                    kept.emplace(std::string(pair.quality), q);
            line[kOwnQualities] = keptText(kept);
        }
        // A quality absent from the kept text keeps the value its cell has now.
        if (keeps && op != 0 && !kept.empty()) {
            for (const auto& pair : rows.pairs)
                if (const auto at = kept.find(std::string(pair.quality)); at != kept.end())
                    line[pair.quality] = at->second;
            // Emptied once used, so that a later subtraction does not restore the same figures.
            line[kOwnQualities] = std::string();
            continue;
        }
        for (std::size_t i = 0; i < rows.pairs.size(); ++i) {
            const auto& in = found->second[i];
            auto& cell = line[rows.pairs[i].quality];
            const auto quality = cell.decimal();
            const auto volume = valueOrZero(line, rows.pairs[i].weight);
            if (quality.isCross()) continue;
            // Added before the own quality was kept, it was left as typed.
            if (volume.isCross() && op != 0) continue;
            // The own volume the mean is made of, and the weighted sum and volume before the division.
            const auto ownVolume = volume.isCross() ? db::Decimal() : op == 0 ? volume - in.merged : volume;
            // Own 10 on 100 and incoming 16 on 50: adding finds a volume of 150, takes 50 off and
            // gets (1000 + 800) / 150 = 12. Subtracting finds 100 and gets (12 × 150 - 800) / 100
            // = 10.
            const auto weighted = op == 0 ? quality * ownVolume + in.weighted
                                          : quality * (ownVolume + in.weight) - in.weighted;
            const auto weight = op == 0 ? ownVolume + in.weight : ownVolume;
            // The zero is brought to the two decimals of the quotient, and the test keeps the
            // division from meeting a zero volume.
            cell = weight.isZero() ? db::Decimal(0).rescaled(2) : db::Decimal::divide(weighted, weight, 2);
        }
    }
}

}  // namespace pelt::reports::branch
