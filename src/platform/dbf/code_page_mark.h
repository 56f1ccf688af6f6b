#pragma once
// The code-page mark of a table header (byte 29).
#include <cstdint>

#include "platform/text/codepage.h"

namespace pelt::dbf {

inline constexpr std::uint8_t kMarkNone = 0x00;
inline constexpr std::uint8_t kMark866 = 0x65;
inline constexpr std::uint8_t kMark1251 = 0xC9;

inline std::uint8_t markOf(text::CodePage page) {
    return page == text::CodePage::Cp866 ? kMark866 : kMark1251;
}

// 0x65 is DOS 866 and no mark takes `unmarked`; every other mark is read as Windows 1251.
inline text::CodePage pageOfMark(std::uint8_t mark, text::CodePage unmarked) {
    if (mark == kMarkNone) return unmarked;
    return mark == kMark866 ? text::CodePage::Cp866 : text::CodePage::Cp1251;
}

}  // namespace pelt::dbf
