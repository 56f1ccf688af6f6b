#pragma once
// The layout numeric fields are written in, read without a branch per byte.
#include <cstddef>
#include <cstdint>

namespace pelt::dbf {

// A field of at most 16 bytes that holds, right-aligned, blanks, an optional minus, at least one digit and,
// when `decimals` is above 0, a point and exactly that many digits: its mantissa at `decimals` (at most
// 6). False for anything else (blank fields included), which is left to the general reading.
// `readableBefore` bytes before the field can be read too: with 16 - width of them the field is loaded
// in one read of 16 bytes.
bool writtenNumber(const char* bytes, std::size_t width, int decimals, std::size_t readableBefore,
                   std::int64_t& mantissa);

}  // namespace pelt::dbf
