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
    for (const char c : characters) set[static_cast<unsigned char>(c)] = true;
    return set;
}

constexpr CharacterSet kRtfSpecial = setOf("\\{}\r");
constexpr CharacterSet kHtmlSpecial = setOf("&<>\"'\r");
constexpr CharacterSet kSpreadsheetSpecial = setOf("\\{}\r&<>\"");

bool holdsAny(std::string_view text, const CharacterSet& set) {
    bool any = false;
    for (const char c : text) any |= set[static_cast<unsigned char>(c)];
    return any;
}

}  // namespace

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool changedByTableEscaping(std::string_view text, ValueEscaping escaping) {
    switch (escaping) {
        case ValueEscaping::Html:
            return holdsAny(text, kHtmlSpecial);
        case ValueEscaping::SpreadsheetXml:
            return holdsAny(text, kSpreadsheetSpecial);
        case ValueEscaping::Rtf:
            break;
    }
    return holdsAny(text, kRtfSpecial);
}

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
    escapeRtf(text);
    if (escaping == ValueEscaping::SpreadsheetXml) escapeXml(text);
}

void escapeForHtml(std::string& text, ValueEscaping escaping) {
    if (escaping == ValueEscaping::Html) escapeHtml(text);
    if (escaping == ValueEscaping::SpreadsheetXml) escapeXml(text);
}

}  // namespace lotrix
