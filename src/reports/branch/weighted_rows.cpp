/*
 * Replaces merged sums by weighted means, one rule and one column at a time. For each column the
 * placed rows are scanned for the summed figures, the summed volumes and the subordinates' own
 * mean; with these the merge is undone and the mean built, or the own figure recovered. The kept
 * figures are read once before the columns and written back once after them.
 */
#include "reports/branch/weighted_rows.h"

#include <map>
#include <string>

#include "reports/branch/letter_map.h"
#include "reports/branch/weighted_quality.h"

namespace pelt::reports::branch {

namespace fc = framework::consolidation;

namespace {

// The pointer leads into `rows` and holds only while that vector is not resized; null means no row
// has the number.
db::Record* firstOf(std::vector<db::Record>& rows, int nstr) {
    for (auto& row : rows)
        if (rowNumber(row) == nstr) return &row;
    return nullptr;
}

}  // namespace

void weighRows(std::vector<db::Record>& own, std::span<const fc::PlacedRow> placed,
               std::span<const fc::CombineRule<int>> rules, std::span<const std::string_view> columns,
               const db::TableDecl& decl, int op) {
    for (const auto& rule : rules) {
        if (rule.how != fc::Combine::WeightedBy) continue;
        db::Record* row = firstOf(own, rule.figure);
        const db::Record* volumes = firstOf(own, rule.weight);
        if (!row || !volumes) continue;
        const bool keeps = row->layout().find(kOwnQualities).has_value();
        auto kept = keeps ? keptFigures((*row)[kOwnQualities].text()) : std::map<std::string, db::Decimal>{};
        for (const auto column : columns) {
            db::Decimal merged;        // the values the merge added or subtracted
            db::Decimal mergedVolume;  // the volumes it added or subtracted, a crossed value's too
            fc::WeightedMean theirs;
            bool reached = false;
            for (const auto& in : placed) {
                const int nstr = rowNumber(in.row);
                const auto value = valueOrZero(in.row, column);
                // Gathered apart from the mean, since the merged volume also contains the volumes
                // of organisations whose figure is crossed.
                if (nstr == rule.weight && !value.isCross()) mergedVolume += value;
                if (nstr != rule.figure) continue;
                reached = true;
                if (value.isCross()) continue;
                merged += value;
                for (const auto& v : placed)
                    if (v.org == in.org && rowNumber(v.row) == rule.weight)
                        theirs.add(value, valueOrZero(v.row, column));
            }
            const auto value = (*row)[column].decimal();
            const auto volume = (*volumes)[column].decimal();
            if (!reached || value.isCross()) continue;
            const int decimals = decl.field(column).decimals;
            if (op == 0) {
                // Own 100 on 10 and a subordinate's 130 on 20 arrive here as 230 and 30. Taking
                // 130 and 20 off gives back the own pair, and the mean is (1000 + 2600) / 30 =
                // 120.
                fc::WeightedMean all = theirs;
                if (!volume.isCross()) all.add(value - merged, volume - mergedVolume);
                (*row)[column] = all.mean(decimals);
                kept.insert_or_assign(std::string(column), value - merged);
            } else if (const auto typed = kept.find(std::string(column)); typed != kept.end()) {
                (*row)[column] = typed->second.rescaled(decimals);
                // Only the restored column is dropped; figures of columns not handled here stay in
                // the text.
                kept.erase(typed);
            } else if (volume.isCross()) {
                // Added before the own figure was kept, it was summed: the subtraction gave it back.
                continue;
            } else {
                // The merge took the subordinates' values off the mean, so they are put back
                // first: 120 - 130 = -10 becomes 120 again. Then 120 × (10 + 20) - 2600 = 1000,
                // and over the own volume of 10 that is 100.
                const auto before = value + merged;
                const auto weighted = before * (volume + theirs.weight) - theirs.weighted;
                (*row)[column] = volume.isZero() ? db::Decimal(0).rescaled(decimals)
                                                 : db::Decimal::divide(weighted, volume, decimals);
            }
        }
        if (keeps) (*row)[kOwnQualities] = keptText(kept);
    }
}

}  // namespace pelt::reports::branch
