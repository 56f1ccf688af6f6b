#pragma once
// Day values of the payroll product's work schedules and time sheets (daty1 to daty31): hours as text
// with a comma or a point as decimal separator, or a letter mark.
#include <string>
#include <string_view>

#include "platform/db/decimal.h"

namespace pelt::framework::imports {

// The value with every comma turned into a point; nothing else changes, blanks and length included.
std::string ccctr(std::string_view day);
// The same conversion, for the callers that read a schedule's day.
std::string ccc(std::string_view day);
// The number the converted value begins with: leading blanks skipped, digits with at most one point
// (a second point ends it), up to six decimals; 0 when it does not begin with a number.
db::Decimal ccch(std::string_view day);

// True when each of the first `width` characters is a blank, a comma, a point or a digit (an all-blank
// value is a number of 0 hours); a shorter value is tested over its length.
bool isNumericDay(std::string_view day, std::size_t width);

}  // namespace pelt::framework::imports
