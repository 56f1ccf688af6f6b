#pragma once
// Fixed-width number text of the kind report columns and file fields are made of.
#include <cstdint>
#include <string>

namespace pelt::text {

// The value mantissa / 10^scale (scale 0..18) right-aligned in `width` characters with `decimals`
// decimals and "." as separator, rounded half away from zero. When that is too wide, fewer decimals are
// shown (rounded again from the value) down to none; when even the integer part does not fit, the text
// is `width` asterisks. Throws std::invalid_argument for a width below 1, negative decimals or a scale
// outside 0..18.
std::string numberText(std::int64_t mantissa, int scale, int width, int decimals);

}  // namespace pelt::text
