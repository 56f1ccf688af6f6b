/*
 * Data text is escaped by tables of replacements, each applied to the whole text in turn, so the
 * order within a table is part of the result. Character sets built at compile time tell quickly
 * whether or where a text needs work. The sets and the tables describe the same characters: a
 * replacement added to a table needs its first character in the matching sets, or escapeRtf and
 * tableEscapingStop will pass over it.
 */
#include "lotrix/engine/sources/value_escaping.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace lotrix {

namespace {

using Replacement = std::pair<std::string_view, std::string_view>;

// Applied in this order, each to the whole text.
constexpr Replacement kRtf[] = {
    {"\\", "\\\\"}, {"{", "\\{"}, {"}", "\\}"}, {"\r\n", "{\\par}"}, {"\r", "{\\par}"},
};
// The ampersand goes first, since the later replacements put ampersands in: "<" would otherwise
// end as "&amp;lt;". The "<br>" comes after the angle brackets so that its own stay, and CR LF
// before CR so that no line feed is left behind.
constexpr Replacement kHtml[] = {
    {"&", "&amp;"}, {"<", "&lt;"},    {">", "&gt;"},  {"\"", "&quot;"},
    {"'", "&#39;"}, {"\r\n", "<br>"}, {"\r", "<br>"},
};
constexpr Replacement kXml[] = {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};

void replaceEach(std::string& text, std::span<const Replacement> replacements) {
    for (const auto& [from, to] : replacements) replaceAll(text, from, to);
}

// The characters each table escaping replaces: every replacement starts with one of them.
using CharacterSet = std::array<bool, 256>;

constexpr CharacterSet setOf(std::string_view characters) {
    CharacterSet set{};
    // A plain char may be negative for bytes from 0x80 up, so it is made unsigned before it
    // indexes the set.
    for (const char c : characters) set[static_cast<unsigned char>(c)] = true;
    return set;
}

constexpr CharacterSet kRtfSpecial = setOf("\\{}\r");
constexpr CharacterSet kHtmlSpecial = setOf("&<>\"'\r");
constexpr CharacterSet kSpreadsheetSpecial = setOf("\\{}\r&<>\"");

// The same with the NUL byte, where a field's text ends.
constexpr CharacterSet withNul(CharacterSet set) {
    set[0] = true;
    return set;
}

constexpr CharacterSet kRtfStop = withNul(kRtfSpecial);
constexpr CharacterSet kHtmlStop = withNul(kHtmlSpecial);
constexpr CharacterSet kSpreadsheetStop = withNul(kSpreadsheetSpecial);

bool holdsAny(std::string_view text, const CharacterSet& set) {
    bool any = false;
    for (const char c : text) any |= set[static_cast<unsigned char>(c)];
    return any;
}

// Gives the position of the first character in the set, or the size. With 13 bytes and a hit at
// 10, the first block of eight is passed, the second does not fit, and the last loop tests 8, 9
// and 10.
std::size_t firstOf(std::string_view text, const CharacterSet& set) {
    const auto in = [&text, &set](std::size_t at) { return set[static_cast<unsigned char>(text[at])]; };
    std::size_t at = 0;
    // Eight at a time while none is in the set, which is how most texts are.
    for (; at + 8 <= text.size(); at += 8)
        if (in(at) | in(at + 1) | in(at + 2) | in(at + 3) | in(at + 4) | in(at + 5) | in(at + 6) | in(at + 7))
            break;
    while (at < text.size() && !in(at)) ++at;
    return at;
}

}  // namespace

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty text is found at every position, so the loop below would never end.
    if (from.empty()) return;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::size_t tableEscapingStop(std::string_view text, ValueEscaping escaping) {
    switch (escaping) {
        case ValueEscaping::Html:
            return firstOf(text, kHtmlStop);
        case ValueEscaping::SpreadsheetXml:
            return firstOf(text, kSpreadsheetStop);
        case ValueEscaping::Rtf:
            break;
    }
    return firstOf(text, kRtfStop);
}

// The backslash is replaced first and the line breaks last: "a{b" becomes "a\{b", while the other
// order would double the new backslash or escape the braces of "{\par}".
void escapeRtf(std::string& text) {
    // Most texts hold none of the characters replaced.
    if (holdsAny(text, kRtfSpecial)) replaceEach(text, kRtf);
}

void escapeHtml(std::string& text) { replaceEach(text, kHtml); }

void escapeXml(std::string& text) { replaceEach(text, kXml); }

void escapeTableText(std::string& text, ValueEscaping escaping) {
    if (escaping == ValueEscaping::Html) {
        escapeHtml(text);
        return;
    }
    // For spreadsheet XML "<{" becomes "<\{" here and "&lt;\{" after the XML step.
    escapeRtf(text);
    if (escaping == ValueEscaping::SpreadsheetXml) escapeXml(text);
}

void escapeForHtml(std::string& text, ValueEscaping escaping) {
    if (escaping == ValueEscaping::Html) escapeHtml(text);
    if (escaping == ValueEscaping::SpreadsheetXml) escapeXml(text);
}

}  // namespace lotrix
