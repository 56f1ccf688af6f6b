#include "lotrix/engine/sources/ansi_text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "lotrix/engine/format/cp1251_upper.h"
#include "platform/text/codepage.h"

namespace lotrix {
namespace {

using ByteTable = std::array<unsigned char, 256>;

char32_t codePointOf(unsigned char byte, pelt::text::CodePage page) {
    const std::string utf8 =
        pelt::text::decode(std::string_view(reinterpret_cast<const char*>(&byte), 1), page);
    std::size_t pos = 0;
    return pelt::text::nextCodePoint(utf8, pos);
}

ByteTable makeOemTable() {
    ByteTable table{};
    for (unsigned b = 0; b < 256; ++b) {
        const int ansi =
            pelt::text::cp1251ByteOf(codePointOf(static_cast<unsigned char>(b), pelt::text::CodePage::Cp866));
        table[b] = static_cast<unsigned char>(ansi < 0 ? '?' : ansi);
    }
    return table;
}

}  // namespace

void oemToAnsi(std::string& text) {
    static const ByteTable table = makeOemTable();
    for (char& c : text) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
}

std::string utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const int ansi = pelt::text::cp1251ByteOf(pelt::text::nextCodePoint(utf8, pos));
        out.push_back(static_cast<char>(ansi < 0 ? '?' : ansi));
    }
    return out;
}

void upperAnsi(std::string& text) {
    for (char& c : text) c = cp1251Upper(c);
}

std::string_view whiteSpaceTrimmed(std::string_view text) {
    const auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t end = text.size();
    while (end > 0 && white(text[end - 1])) --end;
    std::size_t start = 0;
    while (start < end && white(text[start])) ++start;
    return text.substr(start, end - start);
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    constexpr std::uint64_t kBlanks = 0x2020202020202020;
    std::size_t end = text.size();
    if constexpr (std::endian::native == std::endian::little) {
        // Eight bytes as one word, the last of them its highest byte.
        for (; end >= 8; end -= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + end - 8, 8);
            if (word != kBlanks)
                return text.substr(0, end - static_cast<std::size_t>(std::countl_zero(word ^ kBlanks) / 8));
        }
    }
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

void trimWhiteSpace(std::string& text) {
    const std::string_view kept = whiteSpaceTrimmed(text);
    const auto start = static_cast<std::size_t>(kept.data() - text.data());
    text.erase(start + kept.size());
    text.erase(0, start);
}

}  // namespace lotrix
