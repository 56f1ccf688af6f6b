/*
 * Builds the escaped text in one pass over the input bytes, so an ampersand it writes is not
 * escaped again; bytes of multi-byte UTF-8 characters match no case and pass through.
 */
#include "framework/text/xml_escape.h"

namespace pelt::framework::text {

std::string xmlEscaped(std::string_view text, XmlQuotes quotes) {
    std::string out;
    // A lower bound: each reference is longer than the character it replaces.
    out.reserve(text.size());
    const bool withQuotes = quotes == XmlQuotes::Escaped;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (withQuotes && c == '"')
            out += "&quot;";
        else if (withQuotes && c == '\'')
            out += "&apos;";
        else
            out += c;
    }
    return out;
}

}  // namespace pelt::framework::text
