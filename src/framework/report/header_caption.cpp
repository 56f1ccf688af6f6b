/*
 * Splits a printed form's caption at its runs of three or more dashes and rebuilds it as a
 * multi-line grid header. gridHeaderText cuts the parts, wrapped() refills each caption part from
 * the words wordsOf() has rejoined, and the last part, the column number, is just trimmed. Widths
 * are measured in characters, not bytes.
 */
#include "framework/report/header_caption.h"

#include <vector>

#include "platform/text/codepage.h"

namespace pelt::framework::report {
namespace {

// Cyrillic letters take two bytes in UTF-8, so size() would wrap lines too early. nextCodePoint
// moves pos forward, which is what ends the loop.
std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) text::nextCodePoint(utf8, pos);
    return count;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is cleared before the next word
            // is collected.
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    // A word that ends in a hyphen was split at the printed line's end.
    std::vector<std::string> joined;
    for (auto& w : words) {
        // "Затверд-" and "жено" become "Затверджено". A lone "-" is a word of its own and is
        // neither joined to nor appended.
        if (!joined.empty() && joined.back().size() > 1 && joined.back().back() == '-' && w != "-") {
            joined.back().pop_back();
            joined.back() += w;
        } else {
            joined.push_back(std::move(w));
        }
    }
    return joined;
}

// The words of `title` in lines of at most `lineWidth` characters.
std::string wrapped(std::string_view title, std::size_t lineWidth) {
    std::string out;
    std::size_t lineChars = 0;
    for (const auto& word : wordsOf(title)) {
        const std::size_t chars = charCount(word);
        // With width 14, "Залишок на" has 10 characters; "початок" would make 10 + 1 + 7 = 18, so
        // it opens a new line. The lineChars > 0 test keeps an overlong first word from leaving an
        // empty line.
        if (lineChars > 0 && lineChars + 1 + chars > lineWidth) {
            out += '\n';
            lineChars = 0;
        } else if (lineChars > 0) {
            out += ' ';
            ++lineChars;
        }
        out += word;
        lineChars += chars;
    }
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::string gridHeaderText(std::string_view caption, std::size_t lineWidth) {
    // The column number follows the last run of dashes; an earlier run parts the caption's lines.
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t dashes = caption.find("---"); dashes != std::string_view::npos;
         dashes = caption.find("---", from)) {
        parts.push_back(caption.substr(from, dashes - from));
        from = caption.find_first_not_of('-', dashes);
        // A caption that ends in dashes gets an empty last part, which is skipped when the lines
        // are joined.
        if (from == std::string_view::npos) from = caption.size();
    }
    parts.push_back(caption.substr(from));
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Without a dash run the single part is caption text, not a number, and is wrapped.
        const bool number = parts.size() > 1 && i + 1 == parts.size();
        const std::string line = number ? std::string(trimmed(parts[i])) : wrapped(parts[i], lineWidth);
        if (line.empty()) continue;
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

}  // namespace pelt::framework::report
