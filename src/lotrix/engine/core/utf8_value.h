#pragma once
// Values put into a spreadsheet-XML document, which is UTF-8 while the template's data are Windows-1251.
#include <string>
#include <string_view>

namespace lotrix {

// Values longer than this, before or after the conversion, become empty.
inline constexpr std::size_t kMaxUtf8Value = 10239;

// The Windows-1251 text in UTF-8; empty when it does not fit kMaxUtf8Value.
std::string ToUtf8(std::string_view text);

}  // namespace lotrix
