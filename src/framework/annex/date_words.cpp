/*
 * Turns a report date into the words that the annex prints show. The step to the following day is
 * made in nextDay alone; the other functions choose between the date itself and that next day,
 * then hand its parts to the print helpers for alignment and month names.
 */
#include "framework/annex/date_words.h"

#include "framework/print/heading_words.h"
#include "framework/text/date_words.h"

namespace pelt::framework::annex {
namespace {

DateWordsText wordsOf(int day, const std::string& month, int year) {
    return {print::rightAligned10(day), month, print::rightAligned10(year)};
}

}  // namespace

pelt::text::Date nextDay(pelt::text::Date date) {
    // 31 December 2023 fails both tests and gives 1 January 2024; the year goes into daysInMonth
    // because the length of February depends on it.
    if (date.day < pelt::text::daysInMonth(date.year, date.month))
        return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

std::string nominativeMonth(int month) {
    return framework::text::monthWord(month, framework::text::MonthPlace::Alone);
}

DateWordsText formDateWords(DateWords variant, pelt::text::Date ddate, bool nominative) {
    const pelt::text::Date date = variant == DateWords::ReportDate ? ddate : nextDay(ddate);
    return wordsOf(date.day, nominative ? nominativeMonth(date.month) : print::genitiveMonth(date.month),
                   date.year);
}

DateWordsText lineDateWords(pelt::text::Date ddate, std::int64_t mk) {
    const pelt::text::Date base = mk == 3 ? ddate : nextDay(ddate);
    return wordsOf(base.day, print::genitiveMonth(base.month), base.year);
}

NoteDateWords noteDateWords(pelt::text::Date ddate) {
    const pelt::text::Date after = nextDay(ddate);
    // Counted from the report date, not from `after`: 15 March gives month 4 although the day
    // after is still in March. December gives 12 % 12 + 1 = 1.
    const int month = ddate.month % 12 + 1;
    return {.day = std::to_string(after.day),
            .month = print::genitiveMonth(month),
            .monthNumber = month,
            .year = std::to_string(after.year),
            .period = print::periodPhrase((after.month + 2) / 3)};
}

}  // namespace pelt::framework::annex
