#pragma once
// The text of one checked conversion of a C-style format, by the value's kind. Each replaces `out` with it,
// reusing its room; a text given must not lie in `out`.
#include <cstdint>
#include <string>
#include <string_view>

#include "lotrix/engine/format/c_format.h"

namespace lotrix {

void renderFloating(const Conversion& c, double value, std::string& out);
// The same text as renderFloating of the value; fixed decimals that show no more than the stored
// digits are written from them.
void renderFixedPoint(const Conversion& c, const FixedPoint& value, std::string& out);
// Appends the text renderFixedPoint gives.
void appendFixedPoint(const Conversion& c, const FixedPoint& value, std::string& out);
// The value is taken at the conversion's integerBits, signed for d and i, unsigned otherwise.
void renderInteger(const Conversion& c, std::int64_t value, std::string& out);
void renderText(const Conversion& c, std::string_view text, std::string& out);

}  // namespace lotrix
