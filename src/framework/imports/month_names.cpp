/*
 * Looks up month names by the month number alone; the day and year play no part.
 */
#include "framework/imports/month_names.h"

namespace pelt::framework::imports {
namespace {

// March, month 3, is at index 2; a month outside 1 to 12 is caught first, or the index would leave
// the array.
std::string name(const MonthNames& names, text::Date date, std::size_t blanks) {
    if (date.month < 1 || date.month > 12) return std::string(blanks, ' ');
    return names[static_cast<std::size_t>(date.month - 1)];
}

}  // namespace

std::string rmonth(text::Date date) { return name(kRussianMonths, date, 7); }
std::string rmonthe(text::Date date) { return name(kRussianMonthsGenitive, date, 8); }
std::string urmonth(text::Date date) { return name(kUkrainianMonths, date, 8); }
std::string urmonthe(text::Date date) { return name(kUkrainianMonthsGenitive, date, 8); }

std::string ImMonth(text::Date date, int jazz) {
    // Tested here as well, since urmonth() would return 8 blanks instead of an empty text.
    if (date.month < 1 || date.month > 12) return {};
    return jazz == 2 ? urmonth(date) : kCyrillicRussianMonths[static_cast<std::size_t>(date.month - 1)];
}

}  // namespace pelt::framework::imports
