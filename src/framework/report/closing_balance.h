#pragma once
// The closing balance of one report row: a column taking the signed sum of other columns of the row,
// with the cross-mark rules every balance of the report families shares.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/record.h"

namespace pelt::framework::report {

struct BalanceFormula {
    std::string target;
    std::vector<std::pair<std::string, int>> terms;  // field and sign (+1 or -1)
    bool crossedTermKeepsRow = false;                // a crossed term leaves the row as it is
};

// The balance `row` takes: the signed sum of the terms, a crossed term counting as 0. None where the
// target cell is crossed (its mark stays) or, with crossedTermKeepsRow, a term is crossed.
std::optional<db::Decimal> balanceOf(const db::Record& row, const BalanceFormula& formula);

}  // namespace pelt::framework::report
