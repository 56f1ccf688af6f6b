#pragma once
// The text an RTF document shows, line by line: paragraph and table-row ends break the lines, table
// cells end in " | ", escaped characters are themselves, and the font table, the document information,
// the header and footer and "\*" destinations are left out. The text stays in the document's code page.
#include <string>
#include <string_view>
#include <vector>

namespace pelt::test {

inline std::vector<std::string> rtfLines(std::string_view rtf) {
    std::vector<std::string> lines(1);
    std::vector<bool> skipped{false};  // by group depth
    const auto hex = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            skipped.push_back(skipped.back());
            continue;
        }
        if (c == '}') {
            if (skipped.size() > 1) skipped.pop_back();
            continue;
        }
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') {
            if (!skipped.back()) lines.back() += c;
            continue;
        }
        const char next = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
        if (next == '\\' || next == '{' || next == '}') {
            if (!skipped.back()) lines.back() += next;
            ++i;
            continue;
        }
        if (next == '\'' && i + 3 < rtf.size()) {
            if (!skipped.back()) lines.back() += static_cast<char>(hex(rtf[i + 2]) * 16 + hex(rtf[i + 3]));
            i += 3;
            continue;
        }
        std::size_t end = i + 1;
        while (end < rtf.size() && ((rtf[end] >= 'a' && rtf[end] <= 'z') || rtf[end] == '*')) ++end;
        const std::string_view word = rtf.substr(i + 1, end - i - 1);
        while (end < rtf.size() && (rtf[end] == '-' || (rtf[end] >= '0' && rtf[end] <= '9'))) ++end;
        if (end < rtf.size() && rtf[end] == ' ') ++end;
        i = end - 1;
        if (word == "*" || word == "fonttbl" || word == "info" || word == "footer" || word == "header")
            skipped.back() = true;
        if (skipped.back()) continue;
        if (word == "par" || word == "row") lines.emplace_back();
        if (word == "cell") lines.back() += " | ";
    }
    return lines;
}

}  // namespace pelt::test
