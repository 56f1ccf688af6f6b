#pragma once
// The row formulas of the staff-pay forms: terms of one letter and a row number joined by "+"
// ("s1+s2+s10"). The letter is not examined and each named row counts once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::reports::payroll {

// The named rows in the order of their first mention; nullopt for a text of any other form (a minus,
// blanks between the terms, a term without its letter or its number).
std::optional<std::vector<std::int64_t>> plusListRows(std::string_view text);

// The same sum as a formula of the row-formula evaluator over terms of `prefix`.
std::string plusListFormula(const std::vector<std::int64_t>& rows, std::string_view prefix);

}  // namespace pelt::reports::payroll
