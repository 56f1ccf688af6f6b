#pragma once
// The import of Form 6 from the accounting product: part 1 from the balances of each row's accounts and
// their credit turnover of the year, then the book's formulas (rows up to 140) and the totalling; part 2,
// rows 120 to 230, from the postings of the report's year on the material accounts 231 to 239 by the
// operation-code lists of section form6 of vuz.ini. Both files are checked and the code dialog runs before
// anything is written; everything is written in one transaction.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "framework/two_part/two_part_report.h"

namespace pelt::reports::annual {

// Rows of edit1 .. edit17; the first eight are receipts (debit, op 20), the others disposals (credit, op 40).
inline constexpr std::array<std::int64_t, 17> kForm6ListRows{120, 130, 131, 132, 140, 141, 150, 160, 180,
                                                             190, 191, 192, 200, 201, 210, 220, 230};

inline constexpr std::string_view kRows100And180 =
    "Неправильные данные!\rСтрока 100 в первой части далжна быть равна строке 180 второй части!";

// With its messages: a stop, the rows 100 and 180 that differ, or a failure that changed nothing.
void do_import_form6(framework::two_part::TwoPartReport& report, const std::filesystem::path& vuzIni,
                     const std::function<void()>& codeDialog);

}  // namespace pelt::reports::annual
