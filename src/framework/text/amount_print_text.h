#pragma once
// Print text of an amount by the organisation's settings MY_SEPARAT (digit grouping) and NL (how a zero
// amount prints).
#include <string>

#include "platform/db/decimal.h"

namespace pelt::framework::text {

// `my_separat` 1 groups the digits by threes into seven blank-separated groups, the empty high groups
// keeping their blanks ("    1 234 567.89"); any other value writes the amount with two decimals and no
// blanks. A zero amount prints as nothing with `nl` 0, "0.00" with 1 and "------" with 2. The cross
// mark -1 comes back as "-1" for the caller to print as "X"; -2 gives "-2" when grouping.
std::string myseparator(const db::Decimal& amount, const db::Decimal& my_separat, const db::Decimal& nl);
// The same with the current organisation's MY_SEPARAT and NL.
std::string myseparator(const db::Decimal& amount);

}  // namespace pelt::framework::text
