#pragma once
// Sheet names as the spreadsheet requires them: at most 31 characters, none of [ ] : * ? / \,
// no apostrophe at either end, unique without regard to case.
#include <string>
#include <string_view>
#include <vector>

namespace pelt::office {

inline constexpr std::size_t kMaxSheetNameLength = 31;

// The forbidden characters and control characters become "_", blanks and apostrophes at the ends are
// dropped and the rest is cut to 31 characters; a name left empty becomes "Аркуш".
std::string cleanSheetName(std::string_view wanted);

// `name` (a clean one), or when `taken` already holds it in any letter case (or it is the reserved
// "History"), the first free "name (2)", "name (3)", ... with the name cut to leave room for the number.
std::string uniqueSheetName(std::string_view name, const std::vector<std::string>& taken);

}  // namespace pelt::office
