#include "lotrix/engine/format/cp1251_upper.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lotrix {
namespace {

// Small letters of the upper half outside the run 0xE0-0xFF, with their capitals.
constexpr std::array<std::pair<unsigned char, unsigned char>, 13> kOtherSmall{{
    {0x83, 0x81},  // ѓ
    {0x90, 0x80},  // ђ
    {0x9A, 0x8A},  // љ
    {0x9C, 0x8C},  // њ
    {0x9D, 0x8D},  // ќ
    {0x9E, 0x8E},  // ћ
    {0x9F, 0x8F},  // џ
    {0xA2, 0xA1},  // ў
    {0xB3, 0xB2},  // і
    {0xB4, 0xA5},  // ґ
    {0xB8, 0xA8},  // ё
    {0xBA, 0xAA},  // є
    {0xBF, 0xAF},  // ї
}};

}  // namespace

char cp1251Upper(char ch) {
    const auto b = static_cast<unsigned char>(ch);
    if ((b >= 'a' && b <= 'z') || b >= 0xE0) return static_cast<char>(b - 0x20);
    const auto* it =
        std::find_if(kOtherSmall.begin(), kOtherSmall.end(), [b](const auto& p) { return p.first == b; });
    return it == kOtherSmall.end() ? ch : static_cast<char>(it->second);
}

}  // namespace lotrix
