/*
 * Turns date text in two layouts into a Date and back. Both parsers cut the text into three
 * pieces, pass each through numberOf and hand the results to validDate, which lets through only a
 * real calendar day, so a failure in one piece ends as nullopt. The empty date stands apart: the
 * parsers return it before validation, which would reject it, and the formatters turn it into
 * empty text.
 */
#include "platform/text/date.h"

#include <fmt/format.h>

#include "platform/text/trim.h"

namespace pelt::text {
namespace {

// The number written by all of `digits` (minDigits to maxDigits decimal digits), or nullopt.
std::optional<int> numberOf(std::string_view digits, std::size_t minDigits, std::size_t maxDigits) {
    // The upper bound also keeps the sum within int, as the callers pass at most 4. Signs and
    // blanks are refused below.
    if (digits.size() < minDigits || digits.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<Date> validDate(std::optional<int> year, std::optional<int> month, std::optional<int> day) {
    if (!year || !month || !day) return std::nullopt;
    const Date date{*year, *month, *day};
    if (!date.isValid()) return std::nullopt;
    return date;
}

}  // namespace

bool Date::isValid() const {
    // A month outside 1..12 needs no test of its own: daysInMonth then gives 0, and no day is both
    // at least 1 and at most 0.
    return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(year, month);
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

Date lastDayOfMonth(Date date) {
    if (date.isEmpty()) return date;
    return {date.year, date.month, daysInMonth(date.year, date.month)};
}

std::optional<Date> parseStorageDate(std::string_view text) {
    if (text.empty()) return Date{};
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    return validDate(numberOf(text.substr(0, 4), 4, 4), numberOf(text.substr(5, 2), 2, 2),
                     numberOf(text.substr(8, 2), 2, 2));
}

std::string toStorageText(Date date) {
    if (date.isEmpty()) return {};
    const auto digits = [](char* at, int value, int count) {
        // Fills from the right, so leading zeros come out by themselves: 7 with count 2 writes
        // '7', then '0' before it.
        for (int i = count; i-- > 0; value /= 10) at[i] = static_cast<char>('0' + value % 10);
    };
    // Dates of the calendar's years, written straight; anything else as fmt pads it.
    if (date.year < 0 || date.year > 9999 || date.month < 0 || date.month > 99 || date.day < 0 ||
        date.day > 99)
        return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
    std::string text = "0000-00-00";
    digits(text.data(), date.year, 4);
    digits(text.data() + 5, date.month, 2);
    digits(text.data() + 8, date.day, 2);
    return text;
}

std::optional<Date> parseDayMonthYear(std::string_view text) {
    if (text.find_first_not_of(" \t./") == std::string_view::npos) return Date{};
    text = trimBlanks(text);
    const auto sep1 = text.find_first_of("./");
    if (sep1 == std::string_view::npos) return std::nullopt;
    // The second separator must equal the first, so "1.2/2024" is refused. A third one lands in
    // the year piece and fails there.
    const auto sep2 = text.find(text[sep1], sep1 + 1);
    if (sep2 == std::string_view::npos) return std::nullopt;
    return validDate(numberOf(text.substr(sep2 + 1), 4, 4),
                     numberOf(text.substr(sep1 + 1, sep2 - sep1 - 1), 1, 2),
                     numberOf(text.substr(0, sep1), 1, 2));
}

std::string toDayMonthYear(Date date, char separator) {
    if (date.isEmpty()) return {};
    return fmt::format("{:02}{}{:02}{}{:04}", date.day, separator, date.month, separator, date.year);
}

}  // namespace pelt::text
