#pragma once
// Removal of the blanks (spaces and tabs) that configuration texts may carry around their words.
#include <string_view>

namespace pelt::text {

inline std::string_view trimBlanks(std::string_view s) {
    constexpr std::string_view kBlanks = " \t";
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace pelt::text
