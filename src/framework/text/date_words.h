#pragma once
// The month of a date in the words of a print heading: after a day it takes the genitive ("31 Грудня
// 2026 року"), by itself the nominative ("Грудень 2026 року"), capitalised either way.
#include <optional>
#include <string>
#include <string_view>

namespace pelt::framework::text {

enum class MonthPlace {
    AfterDay,  // "на 31 Грудня", "станом на 1 Жовтня"
    Alone,     // "за Грудень 2026 року", "місяць звіту: Грудень"
};

// The capitalised name of `month` (1 to 12) for its place; empty text for a month outside 1 to 12.
std::string monthWord(int month, MonthPlace place);
// The month (1 to 12) a name stands for, in either case and any capitalisation; nullopt for other text.
std::optional<int> monthOf(std::string_view word);

}  // namespace pelt::framework::text
