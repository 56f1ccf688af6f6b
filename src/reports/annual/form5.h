#pragma once
// Annual Form 5 (movement of non-current assets): part 1 in form_dod14y_1 (rows up to 600, the
// opening and closing amounts), part 2 in form_dod14y_2 (rows above 600, one amount), both listed
// from the book d_14y_spr and totalled by its formulas; the file F5.
#include <array>
#include <string_view>
#include <vector>

#include "framework/formula/run.h"
#include "framework/two_part/two_part_report.h"
#include "reports/annual/annual_file.h"
#include "reports/annual/annual_two_part.h"

namespace pelt::reports::annual {

inline constexpr std::string_view kForm5Name = "d_14y_1";
inline constexpr std::string_view kForm5Caption = "про рух необоротних активів - Форма №5";
inline constexpr std::string_view kForm5Book = "d_14y_spr";
inline constexpr std::int64_t kForm5FirstPartLast = 600;

// The book editor's hint with the letters each formula of the book reads, and its examples.
inline constexpr std::string_view kForm5OpeningExample = "s100+s200-s300";
inline constexpr std::string_view kForm5ClosingExample = "fr100+fr200-fr300";
inline constexpr std::string_view kForm5SecondPartExample = "s611+s612-s620";
inline constexpr std::string_view kForm5BookHint =
    "Строки до 600: формула - счета (+101+104-131+) или sНОМЕРСТРОКИ+/-... (на начало года), например "
    "s100+s200-s300;\n"
    "формула 2 - frНОМЕРСТРОКИ+/-... (на конец года), например fr100+fr200-fr300.\n"
    "Строки после 600: формула 2 - sНОМЕРСТРОКИ+/-..., например s611+s612-s620";

std::array<framework::two_part::PartDecl, 2> form5Parts();

// Whether a part-1 `formula` is a row formula: it names a row term (an account list is the import's).
bool holdsTerm(std::string_view formula);

// Part 1: `formula` gives sum_b (s), `formula2` sum_er (fr) and sum_e (f); part 2: `formula2` gives sum
// (s, f). Two passes over each part, part 1 first; then the all-types sums of part 1 for type 4 and of
// part 2 for type 3. One transaction; the rows not computed are listed in the result.
framework::formula::RunResult form5Totals(framework::two_part::TwoPartReport& report, const db::Table& adiTp);

AnnualFileDecl form5File();
// The whole declaration the window opens with.
AnnualTwoPartDecl form5();
// Part 1 writes sum_b and sum_er, part 2 sum and 0.00.
std::vector<AnnualFilePart> form5FileParts(const framework::two_part::TwoPartReport& report);

}  // namespace pelt::reports::annual
