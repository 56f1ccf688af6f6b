#pragma once
// The benchmarks' own Windows-1251 text: the letters the fixtures hold (the Ukrainian and Russian
// alphabets, guillemets, the numero sign, dashes), converted both ways by table.
#include <cstdint>
#include <string>
#include <string_view>

namespace pelt::bench {

// The code points of the bytes 0x80 ... 0xBF; 0xC0 ... 0xFF are U+0410 ... U+044F.
inline constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x003F, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

inline char cp1251Of(unsigned cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    if (cp >= 0x410 && cp <= 0x44F) return static_cast<char>(0xC0 + (cp - 0x410));
    for (unsigned i = 0; i < 64; ++i)
        if (kCp1251High[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

// UTF-8 text appended as Windows-1251; with `escapeXml`, &, < and > as their entities.
inline void appendCp1251(std::string& out, std::string_view s, bool escapeXml = false) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (escapeXml && c == '&')
                out.append("&amp;");
            else if (escapeXml && c == '<')
                out.append("&lt;");
            else if (escapeXml && c == '>')
                out.append("&gt;");
            else
                out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        unsigned cp = c & (0x7Fu >> length);
        for (std::size_t k = 1; k < length && i + k < s.size(); ++k)
            cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        out.push_back(cp1251Of(cp));
        i += length;
    }
}

// Windows-1251 text appended as UTF-8.
inline void appendUtf8(std::string& out, std::string_view s) {
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
            continue;
        }
        const unsigned cp = c >= 0xC0 ? 0x410u + (c - 0xC0u) : kCp1251High[c - 0x80];
        if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | cp >> 6));
        } else {
            out.push_back(static_cast<char>(0xE0 | cp >> 12));
            out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
        }
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace pelt::bench
