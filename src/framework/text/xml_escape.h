#pragma once
// Character references of XML text.
#include <string>
#include <string_view>

namespace pelt::framework::text {

enum class XmlQuotes { Kept, Escaped };

// "&", "<" and ">" as "&amp;", "&lt;", "&gt;"; with XmlQuotes::Escaped also '"' and "'" as "&quot;",
// "&apos;".
std::string xmlEscaped(std::string_view text, XmlQuotes quotes);

}  // namespace pelt::framework::text
