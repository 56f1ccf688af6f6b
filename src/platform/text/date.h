#pragma once
// Calendar dates as the tables store them ("YYYY-MM-DD") and as users read and type them
// ("21/12/2024", "21.12.2024").
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace pelt::text {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    // All fields zero: no date entered.
    bool isEmpty() const { return year == 0 && month == 0 && day == 0; }
    // A day of the calendar in the years 1 to 9999.
    bool isValid() const;

    friend auto operator<=>(const Date&, const Date&) = default;
};

bool isLeapYear(int year);
// 28 to 31; 0 for a month outside 1..12.
int daysInMonth(int year, int month);
// The last day of the date's month; the empty date stays empty.
Date lastDayOfMonth(Date date);

// "2024-12-21". Empty text is the empty date; any other text that is not a valid date gives nullopt.
std::optional<Date> parseStorageDate(std::string_view text);
// "2024-12-21"; the empty date gives empty text.
std::string toStorageText(Date date);

// Day, month and four-digit year separated by "/" or "." ("21/12/2024", "1.2.2024"). Text of nothing but
// blanks and separators (an untouched "  /  /    " input mask) is the empty date; other text that is not
// a valid date gives nullopt.
std::optional<Date> parseDayMonthYear(std::string_view text);
// "21/12/2024" with separator '/', "21.12.2024" with '.'; the empty date gives empty text.
std::string toDayMonthYear(Date date, char separator = '/');

}  // namespace pelt::text
