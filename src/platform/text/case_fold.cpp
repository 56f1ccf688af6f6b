#include "platform/text/case_fold.h"

#include "platform/text/codepage.h"

namespace pelt::text {

char32_t foldCase(char32_t ch) {
    if ((ch >= U'A' && ch <= U'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)) return ch + 0x20;
    if (ch >= 0x0410 && ch <= 0x042F) return ch + 0x20;              // А..Я
    if (ch >= 0x0400 && ch <= 0x040F) return ch + 0x50;              // Ѐ..Џ: Ё Є І Ї Ў ...
    if (ch >= 0x0490 && ch <= 0x04BF && ch % 2 == 0) return ch + 1;  // Ґ and the other paired letters
    return ch;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    // A run of ASCII characters on both sides compares byte by byte.
    for (; i < a.size() && i < b.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x >= 0x80 || y >= 0x80) break;
        if (foldCase(x) != foldCase(y)) return false;
    }
    j = i;
    while (i < a.size() && j < b.size())
        if (foldCase(nextCodePoint(a, i)) != foldCase(nextCodePoint(b, j))) return false;
    return i == a.size() && j == b.size();
}

}  // namespace pelt::text
