/*
 * Splits UTF-8 text into characters and reads crosses and numbers from typed boxes, so that
 * lengths and positions count letters and not bytes.
 */
#include "reports/tax/nds_text.h"

#include "framework/imports/outside_table.h"
#include "platform/text/trim.h"

namespace pelt::reports::tax {

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        // The lead byte gives the length: "Дa" is D0 94 61 and yields a two-byte and a one-byte
        // string. A stray continuation byte stands alone.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        // A sequence cut off by the end of the text yields a shorter last piece.
        n = std::min(n, text.size() - i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::vector<std::string> paddedCharacters(std::string_view text, std::size_t width) {
    std::vector<std::string> out = characters(text);
    // One resize does both jobs: "ab" at width 4 gains two blanks, and a longer text loses its
    // tail.
    out.resize(width, " ");
    return out;
}

bool isCross(std::string_view cell) {
    const std::string_view t = text::trimBlanks(cell);
    return t == "x" || t == "X" || t == "х" || t == "Х";
}

std::int64_t boxNumber(std::string_view box) {
    const std::string_view t = text::trimBlanks(box);
    if (!t.empty() && t[0] == '-') return -framework::imports::leadingNumber(t.substr(1));
    return framework::imports::leadingNumber(t);
}

}  // namespace pelt::reports::tax
