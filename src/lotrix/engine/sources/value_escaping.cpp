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

}  // namespace

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void escapeRtf(std::string& text) {
    // Every replacement starts with one of these characters; most texts hold none.
    static constexpr auto kSpecial = [] {
        std::array<bool, 256> special{};
        for (const unsigned char c : {'\\', '{', '}', '\r'}) special[c] = true;
        return special;
    }();
    if (std::none_of(text.begin(), text.end(),
                     [](char c) { return kSpecial[static_cast<unsigned char>(c)]; }))
        return;
    replaceEach(text, kRtf);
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
