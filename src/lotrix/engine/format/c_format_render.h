#pragma once
// The text of one checked conversion of a C-style format, by the value's kind.
#include <cstdint>
#include <string>
#include <string_view>

#include "lotrix/engine/format/c_format.h"

namespace lotrix {

std::string renderFloating(const Conversion& c, double value);
// The same text as renderFloating of the value; fixed decimals that show no more than the stored
// digits are written from them.
std::string renderFixedPoint(const Conversion& c, const FixedPoint& value);
// The value is taken at the conversion's integerBits, signed for d and i, unsigned otherwise.
std::string renderInteger(const Conversion& c, std::int64_t value);
std::string renderText(const Conversion& c, std::string_view text);

}  // namespace lotrix
