#pragma once
// Numbers read from the start of a text the way C's atof and atol read them, but never through the
// process locale: leading white space, an optional sign, the longest number that follows; 0 when none.
#include <cstdint>
#include <optional>
#include <string_view>

#include "lotrix/engine/format/fixed_point.h"

namespace lotrix {

// A number too large or too small for a double gives 0.
double leadingDouble(std::string_view text);

// The number with its digits when the text is a plain one: white space, a sign, digits with at most one
// point, white space; no more than FixedPoint::kMaxDigits significant digits and as many decimals. Its
// value is leadingDouble's. nullopt for any other text.
std::optional<FixedPoint> leadingFixedPoint(std::string_view text);
// leadingFixedPoint of the bytes before the first NUL, where a field's text ends.
std::optional<FixedPoint> storedFixedPoint(std::string_view bytes);

// Digits beyond the range of int64 saturate.
std::int64_t leadingInteger(std::string_view text);

}  // namespace lotrix
