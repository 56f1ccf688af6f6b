/*
 * Walks UTF-8 text one code point at a time to repair it, measure it or fold its case. The loops
 * rely on nextCodePoint to move the position forward.
 */
#include "platform/office/utf8_text.h"

#include "platform/text/codepage.h"

namespace pelt::office {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

char32_t lower(char32_t c) {
    // Capitals here lie 0x20 below their small letters; 0xD7 is the multiplication sign, not a
    // letter.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    // This Cyrillic block, with Є, І and Ї, lies 0x50 below its small letters.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c == 0x490) return 0x491;
    return c;
}

}  // namespace

std::string sanitizedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = text::nextCodePoint(text, pos);
        // U+FFFD may also stand in the text itself, so the source bytes decide.
        const bool malformed = c == 0xFFFD && text.substr(start, pos - start) != kReplacement;
        out += malformed ? kReplacement : text.substr(start, pos - start);
    }
    return out;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) text::nextCodePoint(text, pos);
    return count;
}

std::u32string foldedCase(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) out += lower(text::nextCodePoint(text, pos));
    return out;
}

}  // namespace pelt::office
