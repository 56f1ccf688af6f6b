/*
 * Cuts the period dialog's text into two dates and puts them back together, refuses a period that
 * cannot be printed, and words a good one for a heading. splitPeriod and joinPeriod share one
 * fixed layout of ten characters a date. periodCaption and monthsOf test nothing themselves: they
 * take both dates as present and in order, so periodProblem has to pass the period first.
 */
#include "reports/branch/prints/print_period.h"

#include <array>

#include <fmt/format.h>

namespace pelt::reports::branch {

namespace {

text::Date dateOf(std::string_view text) { return text::parseDayMonthYear(text).value_or(text::Date{}); }

struct NamedSpan {
    int firstMonth;
    int lastMonth;
    const char* caption;  // {} is the year
};

// The first that fits wins; both dates in one year, from the 1st of the first month to the last day of
// the last.
constexpr std::array<NamedSpan, 8> kSpans = {{
    {1, 3, "за I квартал {} року"},
    {4, 6, "за II квартал {} року"},
    {7, 9, "за III квартал {} року"},
    {10, 12, "за IV квартал {} року"},
    {1, 6, "за I півріччя {} року"},
    {7, 12, "за II півріччя {} року"},
    {1, 9, "за 9 місяців {} року"},
    {1, 12, "за {} рік"},
}};

constexpr std::array<const char*, 12> kMonths = {"січень",   "лютий",   "березень", "квітень",
                                                 "травень",  "червень", "липень",   "серпень",
                                                 "вересень", "жовтень", "листопад", "грудень"};

}  // namespace

PrintPeriod splitPeriod(std::string_view text) {
    // substr throws when its start lies beyond the end, so a text that is too short gives an empty
    // piece and, through dateOf, an empty date.
    const auto part = [&](std::size_t from) {
        return from < text.size() ? text.substr(from, 10) : std::string_view{};
    };
    return {dateOf(part(0)), dateOf(part(10))};
}

std::string joinPeriod(const PrintPeriod& period) {
    // The blank form is ten characters long like a written date, which keeps the last date at
    // offset 10, where splitPeriod looks for it.
    const auto shown = [](text::Date d) {
        return d.isEmpty() ? std::string("  /  /    ") : text::toDayMonthYear(d);
    };
    return shown(period.first) + shown(period.last);
}

std::optional<std::string_view> periodProblem(const PrintPeriod& period) {
    if (period.first.isEmpty() || period.last.isEmpty()) return kEmptyPeriod;
    if (period.last < period.first) return kReversedPeriod;
    return std::nullopt;
}

std::string periodCaption(const PrintPeriod& period, std::string_view other) {
    const auto& [first, last] = period;
    const bool wholeMonths = first.day == 1 && last == text::lastDayOfMonth(last);
    if (wholeMonths && first.year == last.year) {
        for (const auto& span : kSpans)
            if (first.month == span.firstMonth && last.month == span.lastMonth)
                return fmt::format(fmt::runtime(span.caption), first.year);
        if (first.month == last.month)
            return fmt::format("за {} {} року", kMonths[first.month - 1], first.year);
    }
    return fmt::format("{}{} по {}", other, text::toDayMonthYear(first), text::toDayMonthYear(last));
}

int monthsOf(const PrintPeriod& period) {
    // 15/11/2025 to 02/02/2026 gives 12 * 1 + 2 - 11 + 1 = 4: November, December, January and
    // February.
    return 12 * (period.last.year - period.first.year) + period.last.month - period.first.month + 1;
}

}  // namespace pelt::reports::branch
