#pragma once
// The date words of the annex prints: MyDay and MyYear right-aligned in 10 characters, MyMonth a
// month's name.
#include <cstdint>
#include <string>

#include "framework/annex/annex_declaration.h"
#include "platform/text/date.h"

namespace pelt::framework::annex {

struct DateWordsText {
    std::string MyDay, MyMonth, MyYear;
};

text::Date nextDay(text::Date date);
// "Січень" ... "Грудень".
std::string nominativeMonth(int month);

// The words of the form print in its variant.
DateWordsText formDateWords(DateWords variant, text::Date ddate, bool nominative = false);
// The words of the prints with one line per subordinate or programme: the report date for an annual
// report (period kind 3), else the day after it.
DateWordsText lineDateWords(text::Date ddate, std::int64_t mk);

// The words of the plain notes' prints: the day and year of the day after the report date, without
// blanks; the genitive name and number of the month after the report date's month; the words of the
// quarter the day after falls in ("перший квартал", "перше півріччя", "9 місяців", "рік").
struct NoteDateWords {
    std::string day, month;
    int monthNumber = 0;
    std::string year, period;
};
NoteDateWords noteDateWords(text::Date ddate);

}  // namespace pelt::framework::annex
