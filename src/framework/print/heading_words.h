#pragma once
// The words of a report print heading: day, month and year of the heading date and the period phrase.
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/text/date.h"

namespace pelt::print {

struct HeadingWords {
    std::string MyDay;      // right-aligned in 10 characters
    std::string MyYear;     // right-aligned in 10 characters
    std::string MyMonth;    // genitive, capitalised
    std::string MyQuarter;  // the period since the start of the year
};

// "Січня" ... "Грудня" for 1 to 12; empty text otherwise.
std::string genitiveMonth(int month);
// "перший квартал", "перше півріччя", "9 місяців", " " for the quarters 1 to 4.
std::string quarterPhrase(int quarter);
// The period since the start of the year: quarterPhrase(), "рік" for the fourth quarter.
std::string periodPhrase(int quarter);
// The number's digits right-aligned in 10 characters.
std::string rightAligned10(std::int64_t number);
// The date as the print tables hold it.
std::chrono::year_month_day calendarDate(text::Date date);
// "Д" for the state budget (1), the Latin "M" otherwise.
std::string budgetLetter(std::int64_t dm);

// The period a report covers, for the heading line "Період": "перший квартал 2010 року", "перше
// півріччя ...", "9 місяців ..." for quarters (mk 1), "березень 2010 року" for a month (mk 2), "2010 рік"
// for the fourth quarter and the year (mk 3).
std::string reportPeriod(text::Date ddate, std::int64_t mk);

// Day, month and year of `date`, and the quarter phrase of the report date `ddate`.
HeadingWords headingWordsOf(text::Date date, text::Date ddate);

}  // namespace pelt::print
