/*
 * Composes the Ukrainian words and padded numbers of a report heading from dates and period codes.
 * headingWordsOf and reportPeriod both derive the quarter from the month and take its wording from
 * quarterPhrase.
 */
#include "framework/print/heading_words.h"

#include <array>

#include <fmt/format.h>

#include "framework/text/date_words.h"
#include "framework/text/month_name.h"

namespace pelt::print {

namespace {

constexpr std::array<const char*, 4> kQuarters = {"перший квартал", "перше півріччя", "9 місяців", " "};

}  // namespace

std::string genitiveMonth(int month) {
    return framework::text::monthWord(month, framework::text::MonthPlace::AfterDay);
}

// The range check guards the array index; 0 or 5 gives empty text, unlike quarter 4 with its
// single blank.
std::string quarterPhrase(int quarter) { return quarter >= 1 && quarter <= 4 ? kQuarters[quarter - 1] : ""; }

std::string periodPhrase(int quarter) { return quarter == 4 ? "рік" : quarterPhrase(quarter); }

// Longer numbers are not cut.
std::string rightAligned10(std::int64_t number) { return fmt::format("{:>10}", number); }

std::chrono::year_month_day calendarDate(text::Date date) {
    return {std::chrono::year(date.year), std::chrono::month(static_cast<unsigned>(date.month)),
            std::chrono::day(static_cast<unsigned>(date.day))};
}

std::string budgetLetter(std::int64_t dm) { return dm == 1 ? "Д" : "M"; }

HeadingWords headingWordsOf(text::Date date, text::Date ddate) {
    // Whole division maps months 1-3 to quarter 1 and 10-12 to quarter 4: (3 + 2) / 3 = 1, (4 + 2)
    // / 3 = 2.
    return {rightAligned10(date.day), rightAligned10(date.year), genitiveMonth(date.month),
            quarterPhrase((ddate.month + 2) / 3)};
}

std::string reportPeriod(text::Date ddate, std::int64_t mk) {
    const std::string year = std::to_string(ddate.year);
    const int quarter = (ddate.month + 2) / 3;
    if (mk == 2 && ddate.month >= 1 && ddate.month <= 12)
        return fmt::format("{} {} року", framework::text::ukrmonth(ddate.month, 1), year);
    if (mk == 1 && quarter >= 1 && quarter <= 3)
        return fmt::format("{} {} року", quarterPhrase(quarter), year);
    // Also reached for mk 1 in October, quarter 4, and for mk 2 with a month outside 1 to 12.
    return year + " рік";
}

}  // namespace pelt::print
