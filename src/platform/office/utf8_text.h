#pragma once
// Small UTF-8 helpers for cell texts and sheet names.
#include <cstddef>
#include <string>
#include <string_view>

namespace pelt::office {

// The text with every malformed byte replaced by U+FFFD, so the file stays valid.
std::string sanitizedUtf8(std::string_view text);
// Characters (code points) in UTF-8 text.
std::size_t characterCount(std::string_view text);
// Letters folded to lower case (Latin and Cyrillic), for comparing names as the spreadsheet does.
std::u32string foldedCase(std::string_view text);

}  // namespace pelt::office
