#pragma once
// Count of the decimal places a number really uses.
#include "platform/db/decimal.h"

namespace pelt::framework::text {

// Decimals left once trailing zeros are dropped: 2.5 gives 1, 3 and 3.00 give 0, 0.125 gives 3.
int getdposcount(const db::Decimal& number);

}  // namespace pelt::framework::text
