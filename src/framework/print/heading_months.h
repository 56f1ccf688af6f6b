#pragma once
// The month words of a print in the case their place in the layout takes: after a day the genitive
// ("на 31 Грудня 2026 року"), alone the nominative ("за Грудень 2026 року").
#include <string_view>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/text/date_words.h"

namespace pelt::print {

// Where the field `[field]` stands in the layout's text: after a day (a field whose name holds "Day", or
// digits, before it with blanks between) or alone; alone when the layout has no such field.
framework::text::MonthPlace monthPlaceIn(std::string_view layout, std::string_view field);

// Every month name in a text field MyMonth of the tables put in the case of that field's place.
void placeMonthWords(std::vector<PrintTable>& tables, std::string_view layout);

}  // namespace pelt::print
