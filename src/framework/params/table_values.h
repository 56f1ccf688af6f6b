#pragma once
// Numbers of reference-book cells as the lists show and hand them back.
#include <cstdint>
#include <string>

#include "platform/db/value.h"

namespace pelt::framework::params {

// The whole part of a numeric cell; 0 for an empty one.
std::int64_t wholeNumber(const db::Value& value);
// The same as text without leading blanks ("2210", "-1").
std::string numberText(const db::Value& value);

}  // namespace pelt::framework::params
