#pragma once
// The period of a branch print: the two dates the period dialog gives back as one text, the checks
// every print makes of them, the caption its heading carries and the number of months it spans.
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/date.h"

namespace pelt::reports::branch {

struct PrintPeriod {
    text::Date first;
    text::Date last;
};

inline constexpr std::string_view kEmptyPeriod = "Дати звіту не можуть бути порожні!";
inline constexpr std::string_view kReversedPeriod =
    "Період уведений некоректно - початкова дата більше, ніж кінцева!!";

// The dialog's text: the first date, day/month/four-digit year, in characters 1 to 10, the last in 11
// to 20; a part that is no date reads as the empty date.
PrintPeriod splitPeriod(std::string_view text);
// The two dates as the dialog gives them back.
std::string joinPeriod(const PrintPeriod& period);
// The message that stops a print of the period, or nullopt for a period that can be printed.
std::optional<std::string_view> periodProblem(const PrintPeriod& period);

// "за I квартал 2026 року", "за 2026 рік", "за травень 2026 року", or "з 01/02/2026 по 31/03/2026" (with
// `other` in place of "з ").
std::string periodCaption(const PrintPeriod& period, std::string_view other = "з ");
// The calendar months from the first date's month to the last's, both counted.
int monthsOf(const PrintPeriod& period);

}  // namespace pelt::reports::branch
