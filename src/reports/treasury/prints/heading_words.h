#pragma once
// The heading words of a treasury form print.
#include <cstdint>

#include "framework/print/heading_words.h"
#include "platform/text/date.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury::prints {

using print::budgetLetter;
using print::calendarDate;
using print::genitiveMonth;
using print::HeadingWords;
using print::headingWordsOf;
using print::quarterPhrase;
using print::reportPeriod;
using print::rightAligned10;

// The form print's words: the heading date is the day after the report date (the report date itself
// for a yearly report where the form says so).
HeadingWords headingWords(const TreasuryLayout& form, text::Date ddate, std::int64_t mk);

}  // namespace pelt::reports::treasury::prints
