#pragma once
// The administrator access code typed into the key dialog root_key.
#include <string_view>

namespace pelt::shell::menu {

inline constexpr std::string_view kDefaultAccessCode = "tuwek";

// The typed text without its surrounding blanks equals the code exactly, letter case included;
// an empty text never matches.
bool accessCodeMatches(std::string_view typed, std::string_view code);

}  // namespace pelt::shell::menu
