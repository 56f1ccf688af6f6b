#pragma once
// The number a configuration or setting text begins with, as the switches and numeric settings read it.
#include <string_view>

#include "platform/db/decimal.h"

namespace pelt::shell {

// The number formed by an optional sign, digits and an optional "." with further digits at the start of
// `text` (leading blanks skipped); anything after it is ignored. 0 when the text begins with no number
// or the number does not fit an amount.
db::Decimal leadingNumber(std::string_view text);

}  // namespace pelt::shell
