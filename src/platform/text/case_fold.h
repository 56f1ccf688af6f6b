#pragma once
// Letter-case folding for the Latin and Cyrillic letters of the program's texts.
#include <string_view>

namespace pelt::text {

// Lower-case form of an ASCII, Latin-1 or Cyrillic capital; any other character unchanged.
char32_t foldCase(char32_t ch);

// True when both UTF-8 texts are the same apart from letter case.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace pelt::text
