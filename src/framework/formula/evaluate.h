#pragma once
// Evaluates a parsed formula over term values: cell i of the formula reads terms[slots[i]], or 0
// where slots[i] is kNoTerm. iif evaluates only the branch its condition picks.
#include <cstdint>
#include <span>

#include "framework/formula/exact.h"
#include "framework/formula/formula.h"

namespace pelt::framework::formula {

inline constexpr std::int32_t kNoTerm = -1;

// Throws FormulaError on a zero divisor or an overflow.
Exact evaluate(const Formula& formula, std::span<const std::int32_t> slots, std::span<const Exact> terms);

}  // namespace pelt::framework::formula
