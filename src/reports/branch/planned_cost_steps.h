#pragma once
// The fixed computations of the planned full cost report over its stored rows of one date (records with
// `nstr`, `n1`, `n2`, `n3` and `factory_id`, in stored order): the block totals before the formulas,
// the block computations after them, and the averaged block when the subordinates are added or
// subtracted. Every quotient is rounded to the three decimals the values keep; a zero divisor gives 0.
#include <array>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "framework/consolidation/combine_rule.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "reports/branch/subordinate_sums.h"

namespace pelt::reports::branch {

using PlannedCells = std::array<db::Decimal, 3>;  // n1, n2, n3

// How the factory blocks combine over organisations and over the dates of a period, one rule per row
// code: a route's distance is the mean weighted by the tonnes carried on it (so that tonnes × distance
// add up), the rates per tonne and per tonne-kilometre are computed again from the summed costs, tonnes
// and distances, the averaged block is the mean of the subordinates' rates above 0, and every other
// row is added.
std::span<const framework::consolidation::CombineRule<int>> plannedCostRules();
// Cell values by row code; a code without a value reads 0.
using CellsByCode = std::map<int, PlannedCells>;

// Each total row's three sums over its fifty codes, stored into every row of the total's code.
CellsByCode blockTotals(std::vector<db::Record>& stored);

struct BlockInputs {
    // The lines' cells before the formulas and after them.
    CellsByCode before = {};
    CellsByCode after = {};
    int subordinates = 0;
    std::set<std::string, std::less<>> usedFactories = {};  // keys
};

// After the formulas: costs and volumes as n2 + n3, the cost per tonne of each factory, the average
// distance over the subordinates, the rates per tonne-kilometre and, without subordinates, the
// averaged block, then its average row.
void blockComputations(std::vector<db::Record>& stored, const BlockInputs& inputs);

// After a merge of the subordinates' rows: each averaged-block row merged (the first of its code) becomes
// the mean of the subordinates' values above 0, its own value kept in own_n1 (op 0), or takes its own
// value back from own_n1 (op 1); a row no subordinate gives a value above 0 keeps what the merge gave.
// Then the average row.
void averageMergedBlock(std::span<const db::Record> incoming, std::vector<db::Record>& rows, int op,
                        int usedFactories);

}  // namespace pelt::reports::branch
