#pragma once
// The texts the energy prints write: the amounts ("X" for a crossed cell, blank for a zero where the
// form leaves it empty) and the heading fields of the report date.
#include <string>
#include <string_view>

#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::reports::energy {

// The current layout: blank for 0 in n1-n7, n9-n13, n16-n29, n32, n33; "X" when the book formula is
// "-1"; n1 whole, the others with two decimals, halves away from zero. `comma` writes "," for ".".
std::string amountText(std::string_view field, const db::Decimal& value, std::string_view formula,
                       bool comma);
// The layout to October 2010: blank for 0, "X" for -1, kol whole, the others with two decimals.
std::string amountText2010(std::string_view field, const db::Decimal& value);

// "січень-березень 2011 року" ("січень 2011 року" in January); `withYear` false: "січень-березень".
std::string periodHeading(const text::Date& date, bool withYear = true);
// "31 березня 2011 року".
std::string dateHeading(const text::Date& date);
// The nominative name of a month, "січень" to "грудень".
std::string_view monthName(int month);

}  // namespace pelt::reports::energy
