/*
 * Calculates the figures tied to fixed row codes, changing the records it is given and leaving the
 * writing to the caller. Codes come in blocks of equal length, and the same offset in different
 * blocks belongs together, so a rate at offset p is made from the costs, volumes and distances at
 * offset p of other blocks. blockTotals() runs before the formulas and blockComputations() after
 * them. averageMergedBlock() serves the merge of subordinates instead, and finds its rows through
 * the same rules that the merge is given.
 */
#include "reports/branch/planned_cost_steps.h"

#include "framework/consolidation/combine_rule.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/planned_cost_layout.h"

namespace pelt::reports::branch {

namespace {

constexpr int kScale = 3;
constexpr std::array<const char*, 3> kValues = {"n1", "n2", "n3"};

db::Decimal quotient(const db::Decimal& a, const db::Decimal& b) {
    return b.isZero() ? db::Decimal() : db::Decimal::divide(a, b, kScale);
}

db::Decimal cell(const CellsByCode& cells, int code, int column) {
    const auto found = cells.find(code);
    return found == cells.end() ? db::Decimal() : found->second[static_cast<std::size_t>(column)];
}

// The end is excluded: with 50 positions a start of 1120 covers 1120 to 1169.
bool inBlock(int code, int start) { return code >= start && code < start + kBlockPositions; }

// The last stored row of the code, as cells; zeros without one.
PlannedCells lastOf(const std::vector<db::Record>& stored, int code) {
    // Later rows overwrite earlier ones, so of two rows with the same code the second one's values
    // are returned.
    PlannedCells cells{};
    for (const auto& row : stored)
        if (rowNumber(row) == code)
            for (std::size_t i = 0; i < kValues.size(); ++i) cells[i] = row[kValues[i]].decimal();
    return cells;
}

template <typename Change>
void forCode(std::vector<db::Record>& stored, int code, Change change) {
    for (auto& row : stored)
        if (rowNumber(row) == code) change(row);
}

// The average row: the sum of the averaged block's n1 over the factories in use.
void averageRow(std::vector<db::Record>& rows, const db::Decimal& sum, int usedFactories) {
    // Only n1 is set. With no factory in use the quotient is 0.
    forCode(rows, kAverageRow,
            [&](db::Record& row) { row["n1"] = quotient(sum, db::Decimal(usedFactories)); });
}

// The rates a consolidating organisation takes as the mean of its subordinates'.
bool averaged(int code) {
    // Asks the rules instead of testing the block's range, so a code given MeanAboveZero in
    // plannedCostRules() is averaged here as well.
    return framework::consolidation::ruleOf(plannedCostRules(), code).how ==
           framework::consolidation::Combine::MeanAboveZero;
}

db::Decimal averagedBlockSum(const std::vector<db::Record>& rows) {
    db::Decimal sum;
    // Every row of the block counts, duplicates of a code included, except those whose n1 is a
    // cross.
    for (const auto& row : rows)
        if (inBlock(rowNumber(row), kAveragedBlock) && !row["n1"].decimal().isCross())
            sum += row["n1"].decimal();
    return sum;
}

}  // namespace

std::span<const framework::consolidation::CombineRule<int>> plannedCostRules() {
    using framework::consolidation::Combine;
    struct Block {
        int start;
        Combine how;
        int weight;
    };
    // The third number is the start of the weighting block, matched by offset: 1125 is weighted by
    // 617, as 1120 is by 612. A 0 means no weight and is passed on without the offset.
    constexpr std::array<Block, 6> kBlocks = {{{1120, Combine::WeightedBy, 612},
                                               {12132, Combine::WeightedBy, 5813},
                                               {4796, Combine::WeightedBy, 4289},
                                               {1628, Combine::Recomputed, 0},
                                               {3165, Combine::Recomputed, 0},
                                               {kAveragedBlock, Combine::MeanAboveZero, 0}}};
    // Built once, on the first call. The returned span points into this static vector and
    // therefore stays valid.
    static const auto rules = [&] {
        std::vector<framework::consolidation::CombineRule<int>> all;
        for (const auto& block : kBlocks)
            for (int p = 0; p < kBlockPositions; ++p)
                all.push_back({block.start + p, block.how, block.weight == 0 ? 0 : block.weight + p});
        all.push_back({1118, Combine::Recomputed});
        all.push_back({kAverageRow, Combine::Recomputed});
        return all;
    }();
    return rules;
}

bool inRanges(std::span<const CodeRange> ranges, int code) {
    for (const auto& range : ranges)
        if (code >= range.first && code <= range.last) return true;
    return false;
}

CellsByCode blockTotals(std::vector<db::Record>& stored) {
    CellsByCode totals;
    // Each sum is stored before the next block is read, so a total whose block covers the code of
    // an earlier total takes in the fresh sum. The order of kBlockTotals matters for that reason.
    for (const auto& block : kBlockTotals) {
        PlannedCells sum{};
        for (const auto& row : stored)
            if (inBlock(rowNumber(row), block.first))
                for (std::size_t i = 0; i < kValues.size(); ++i) sum[i] += row[kValues[i]].decimal();
        // Recorded even when no row has the total's code; the seeds of the formula run use it.
        totals[block.total] = sum;
        forCode(stored, block.total, [&](db::Record& row) {
            for (std::size_t i = 0; i < kValues.size(); ++i) row[kValues[i]] = sum[i];
        });
    }
    return totals;
}

void blockComputations(std::vector<db::Record>& stored, const BlockInputs& in) {
    // Has to come first: the loop below reads n1 of these two blocks as its cost and volume.
    for (auto& row : stored)
        if (inBlock(rowNumber(row), 2148) || inBlock(rowNumber(row), 2657))
            row["n1"] = row["n2"].decimal() + row["n3"].decimal();
    // The offsets lead back to the blocks 2657 and 2148: for code 3170 the cost in 2153 is divided
    // by the volume in 2662. A volume of 0 or less gives 0, and n3 is left as it is.
    for (int i = 3165; i < 3165 + kBlockPositions; ++i) {
        const auto volume = lastOf(stored, i - 508);
        const auto cost = lastOf(stored, i - 1017);
        forCode(stored, i, [&](db::Record& row) {
            row["n1"] = volume[0] > db::Decimal() ? quotient(cost[0], volume[0]) : db::Decimal();
            row["n2"] = volume[1] > db::Decimal() ? quotient(cost[1], volume[1]) : db::Decimal();
        });
    }
    // The divisor is the number of subordinates, not of rows: distances adding up to 300 over 4
    // subordinates give 75 in both n1 and n2. Without subordinates row 1118 keeps its value.
    if (in.subordinates > 0) {
        db::Decimal distance;
        for (const auto& row : stored)
            if (rowNumber(row) >= 1122 && rowNumber(row) <= 1169) distance += row["n2"].decimal();
        const auto average = quotient(distance, db::Decimal(in.subordinates));
        forCode(stored, 1118, [&](db::Record& row) {
            row["n1"] = average;
            row["n2"] = average;
        });
    }
    // Works on n2 of the `before` cells: a cost of 1000, a volume of 10 and a distance of 20 give
    // 1000 / 200 = 5. A missing cell reads 0, which makes the rate 0.
    for (int p = 0; p < kBlockPositions; ++p) {
        const auto rate =
            quotient(cell(in.before, 94 + p, 1), cell(in.before, 612 + p, 1) * cell(in.before, 1120 + p, 1));
        forCode(stored, 1628 + p, [&](db::Record& row) {
            row["n1"] = rate;
            row["n2"] = rate;
        });
    }
    // Uses n1 of the `after` cells, so it needs the formulas' results. Every row of the code gets
    // the rate, but only rows of factories in use add to the sum.
    if (in.subordinates == 0) {
        db::Decimal sum;
        for (int p = 0; p < kBlockPositions; ++p) {
            const auto volume = cell(in.after, 5813 + p, 0);
            const auto distance = cell(in.after, 12132 + p, 0);
            const auto rate = volume.isZero() || distance.isZero()
                                  ? db::Decimal()
                                  : quotient(cell(in.after, 5305 + p, 0), volume * distance);
            forCode(stored, kAveragedBlock + p, [&](db::Record& row) {
                row["n1"] = rate;
                if (in.usedFactories.contains(row["factory_id"].text())) sum += rate;
            });
        }
        averageRow(stored, sum, static_cast<int>(in.usedFactories.size()));
    } else {
        // The block's own rates are left alone here, since they are the means taken when the
        // subordinates were merged; only their average is refreshed.
        averageRow(stored, averagedBlockSum(stored), static_cast<int>(in.usedFactories.size()));
    }
}

void averageMergedBlock(std::span<const db::Record> incoming, std::vector<db::Record>& rows, int op,
                        int usedFactories) {
    struct Merged {
        db::Decimal added;  // what the merge added or subtracted
        framework::consolidation::MeanOfPositives mean;
    };
    std::map<int, Merged> merged;
    // `added` takes in all values of a code, so that the own value can be worked out again, while
    // the mean counts only the positive ones.
    for (const auto& in : incoming) {
        const auto value = valueOrZero(in, "n1");
        const int code = rowNumber(in);
        if (!averaged(code) || value.isCross()) continue;
        auto& m = merged[code];
        m.added += value;
        m.mean.add(value);
    }
    std::set<int> done;
    for (auto& row : rows) {
        const int code = rowNumber(row);
        // Only the first row of a code is averaged; further rows keep what the merge gave them.
        if (!averaged(code) || !done.insert(code).second) continue;
        const auto value = row["n1"].decimal();
        const auto found = merged.find(code);
        // no subordinate value: nothing to average, so that subtracting gives the own value back
        if (value.isCross() || found == merged.end() || found->second.mean.count == 0) continue;
        // With an own value of 5 and subordinates' values of 4 and 8, the merged row holds 17.
        // Taking off the 12 added leaves 5 for own_n1, and n1 becomes the mean, 6.
        if (op == 0) {
            row["own_n1"] = value - found->second.added;
            row["n1"] = found->second.mean.mean(kScale);
        } else {
            // The own value is taken from own_n1 rather than from the subtraction, because n1 held
            // a mean and not a sum. Clearing own_n1 ends the round trip.
            row["n1"] = valueOrZero(row, "own_n1");
            row["own_n1"] = db::Decimal(0).rescaled(kScale);
        }
    }
    // Last, because it sums the n1 values the loop has just settled.
    averageRow(rows, averagedBlockSum(rows), usedFactories);
}

}  // namespace pelt::reports::branch
