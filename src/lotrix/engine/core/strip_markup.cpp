/*
 * Passes once over the bytes with a single state, whether a control word is being skipped, then
 * cleans up the angle entities for the XML and HTML kinds.
 */
#include "lotrix/engine/core/strip_markup.h"

#include "lotrix/engine/sources/value_escaping.h"

namespace lotrix {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isDropped(char c, bool keepAngles) {
    return c == '\n' || c == '\r' || c == '{' || c == '}' || (!keepAngles && (c == '<' || c == '>'));
}

}  // namespace

std::string StripMarkup(std::string_view bytes, bool keepAngles, TemplateKind kind) {
    std::string out;
    out.reserve(bytes.size());
    bool inControlWord = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Tested before the state, so a brace or line break inside a control word vanishes without
        // ending it.
        if (isDropped(c, keepAngles)) continue;
        if (c == '\\') {
            inControlWord = false;
            // Both digits must lie within the bytes: "\'c4" gives 12 * 16 + 4 = 196, while a
            // cut-off "\'c" is skipped as a control word.
            if (i + 3 < bytes.size() && bytes[i + 1] == '\'' && hexValue(bytes[i + 2]) >= 0 &&
                hexValue(bytes[i + 3]) >= 0) {
                out.push_back(static_cast<char>(hexValue(bytes[i + 2]) * 16 + hexValue(bytes[i + 3])));
                i += 3;
            } else if (i + 1 < bytes.size() && bytes[i + 1] == '\\') {
                out.push_back('\\');
                ++i;
            } else {
                inControlWord = true;
            }
            continue;
        }
        if (inControlWord) {
            if (c == ' ') inControlWord = false;
            continue;
        }
        out.push_back(c);
    }
    if (kind == TemplateKind::SpreadsheetXml || kind == TemplateKind::Html) {
        // The bracketed pairs go first, or the last two replacements would delete their angles:
        // "[&lt;A&gt;]" becomes "[<A>]".
        replaceAll(out, "[&lt;", "[<");
        replaceAll(out, "&gt;]", ">]");
        replaceAll(out, "&lt;", "");
        replaceAll(out, "&gt;", "");
    }
    return out;
}

}  // namespace lotrix
