#pragma once
// Ukrainian month names in the nominative and the genitive case.
#include <string>

#include "platform/text/date.h"

namespace pelt::framework::text {

// The lower-case name of `month` (1 to 12): nominative ("травень") when `nCase` is 1, genitive
// ("травня") for any other case; empty text for a month outside 1 to 12.
std::string ukrmonth(int month, int nCase);
// The name of the date's month; the empty date gives empty text.
std::string ukrmonth(pelt::text::Date date, int nCase);

}  // namespace pelt::framework::text
