#pragma once
// Annual Form 6 (movement of materials and food): part 1 in form_dod15y_1 (rows up to 100: the
// remainders at the start and end of the year and what was spent), part 2 in form_dod15y_2 (rows above
// 100, one amount), both listed from the book d_15y_spr; the file F6.
#include <array>
#include <string_view>
#include <vector>

#include "framework/formula/run.h"
#include "framework/two_part/two_part_report.h"
#include "reports/annual/annual_two_part.h"

namespace pelt::reports::annual {

inline constexpr std::string_view kForm6Name = "d_15y_1";
inline constexpr std::string_view kForm6Caption = "про рух матеріалів і продуктів харчування - Форма №6";
inline constexpr std::string_view kForm6Book = "d_15y_spr";
inline constexpr std::int64_t kForm6FirstPartLast = 100;
// Each totalling takes the part-1 formulas of the book rows up to this number.
inline constexpr std::int64_t kForm6RefreshedRows = 370;

std::array<framework::two_part::PartDecl, 2> form6Parts();

// Part 1's formulas refreshed from the book; then `formula2` of part 1 read four ways (its "s" terms as
// s, f, m and mr) into zal_b, zal_e, vitr and zal_er, two passes by row number, and `formula2` of part 2
// into sum, two passes in stored order. A formula row's terms start at 0. One transaction.
framework::formula::RunResult form6Totals(framework::two_part::TwoPartReport& report, const db::Table& adiTp);

AnnualTwoPartDecl form6();

}  // namespace pelt::reports::annual
