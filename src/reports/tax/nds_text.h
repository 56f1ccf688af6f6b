#pragma once
// Character-wise readings of UTF-8 texts that the tax prints and windows share.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::reports::tax {

// The characters of a UTF-8 text, one string each.
std::vector<std::string> characters(std::string_view text);
// The text cut to `width` characters and padded with blanks to it.
std::vector<std::string> paddedCharacters(std::string_view text, std::size_t width);
// True for "x", "X" or the Cyrillic "х", "Х", blanks around it ignored.
bool isCross(std::string_view cell);
// The number a box holds: its leading digits after blanks, a leading "-" allowed; 0 for none.
std::int64_t boxNumber(std::string_view box);

}  // namespace pelt::reports::tax
