/*
 * Breaks text into lines by measuring candidate lines with the given metrics. The text is split at
 * line breaks into paragraphs; each one is filled word by word, and a word too wide for a line of
 * its own is cut between characters.
 */
#include "framework/print/text_wrap.h"

#include <algorithm>

#include "platform/text/codepage.h"

namespace pelt::print {

namespace {

// Other characters, a tab for instance, stay inside their word.
bool isBreak(char c) { return c == ' ' || c == '\n'; }

// Widths are sums of measured advances: a hair's difference does not break a line.
bool fits(double textWidth, double width) { return textWidth <= width + 1e-6; }

// `word` cut into pieces no wider than `width` (at least one character each).
std::vector<std::string> brokenWord(std::string_view word, double width, FontSpec font,
                                    const TextMetrics& metrics) {
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t at = 0; at < word.size();) {
        const std::size_t start = at;
        text::nextCodePoint(word, at);
        const std::string_view character = word.substr(start, at - start);
        // The test for an empty piece lets one character through whatever its width, so a very
        // narrow column still gets all the text. With a width of 10 and characters of 4, "abcde"
        // becomes "ab", "cd" and "e".
        if (!piece.empty() && !fits(metrics.width(piece + std::string(character), font), width)) {
            pieces.push_back(std::move(piece));
            piece.clear();
        }
        piece += character;
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

void wrapParagraph(std::string_view paragraph, double width, FontSpec font, const TextMetrics& metrics,
                   std::vector<std::string>& lines) {
    std::string line;
    for (std::string_view word : wordsOf(paragraph)) {
        if (!line.empty()) {
            // Words are joined by one space, so runs of blanks shrink to one and leading blanks
            // vanish.
            const std::string longer = line + " " + std::string(word);
            if (fits(metrics.width(longer, font), width)) {
                line = longer;
                continue;
            }
            lines.push_back(std::move(line));
            line.clear();
        }
        if (fits(metrics.width(word, font), width)) {
            line = std::string(word);
            continue;
        }
        std::vector<std::string> pieces = brokenWord(word, width, font, metrics);
        // The last piece stays open for the words that follow. With room for six equal characters,
        // "ab abcdefgh c" gives "ab", "abcdef" and "gh c". wordsOf() yields no empty word, so
        // there is a last piece.
        line = std::move(pieces.back());
        pieces.pop_back();
        lines.insert(lines.end(), std::make_move_iterator(pieces.begin()),
                     std::make_move_iterator(pieces.end()));
    }
    // Pushed even when empty, which keeps blank paragraphs: "a\n\nb" gives "a", "" and "b".
    lines.push_back(std::move(line));
}

}  // namespace

// The views point into `text`, which must outlive them.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        if (isBreak(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !isBreak(text[end])) ++end;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

double widestWord(std::string_view text, FontSpec font, const TextMetrics& metrics) {
    double widest = 0.0;
    for (std::string_view word : wordsOf(text)) widest = std::max(widest, metrics.width(word, font));
    return widest;
}

std::vector<std::string> wrapText(std::string_view text, double width, FontSpec font,
                                  const TextMetrics& metrics) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (true) {
        const auto end = text.find('\n', at);
        wrapParagraph(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at),
                      width, font, metrics, lines);
        // Tested after wrapping, so the text behind the last line break counts as a paragraph too,
        // even when it is empty.
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return lines;
}

}  // namespace pelt::print
