#pragma once
// A lean evaluator of row formula texts, written without the program's code: each text read once into
// a flat list of (cell, sign) terms plus a constant, or a comparison choosing between such sums and
// quotients of them, bound to cell indexes; the passes evaluated on integers at twelve decimals, every
// addition checked for overflow, a quotient rounded half away from zero.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::bench::energy {

__extension__ typedef __int128 Wide;

// The terms from `first` up to `end` of LeanPlan::terms plus `constant`.
struct LeanSum {
    Wide constant = 0;
    std::int32_t first = 0, end = 0;
};

enum class LeanCompare : std::uint8_t { None, Eq, Ne, Lt, Le, Gt, Ge };

// A formula's sums lie in LeanPlan::sums from `sum` on: without a comparison its value (a sum, or two
// for a quotient); with one, iif(left <compare> right, then, otherwise): left, right, then, otherwise.
struct LeanFormula {
    std::int32_t sum = 0;
    LeanCompare compare = LeanCompare::None;
    bool thenDivided = false, otherwiseDivided = false;
};

struct LeanPlan {
    std::size_t columns = 0;
    std::vector<LeanFormula> formulas;  // one per cell, row after row
    std::vector<LeanSum> sums;
    std::vector<std::int32_t> terms;  // twice the cell index, plus one under a minus
};

// `texts` holds the formula of every cell, row after row, `letters.size()` a row; `rows` the rows'
// numbers. Throws std::runtime_error on a text it does not read or a cell no row holds.
LeanPlan leanPlan(const std::vector<std::string_view>& texts, const std::vector<std::string>& letters,
                  const std::vector<std::int64_t>& rows);

// `passes` passes over `cells` (mantissas at three decimals, crossed cells -1 entering as 0), the
// results rounded back into `cells`. False when a result does not fit a field of 17 characters;
// throws std::runtime_error on a zero divisor or an overflow.
bool leanEvaluate(const LeanPlan& plan, std::vector<std::int64_t>& cells, int passes);

}  // namespace pelt::bench::energy
