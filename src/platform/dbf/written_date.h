#pragma once
// The layout date fields are written in: eight digits "YYYYMMDD", checked and paired up in one word.
#include <chrono>
#include <cstdint>
#include <string_view>

#include "platform/dbf/byte_order.h"

namespace pelt::dbf {

// The day of a field of eight digits into `ymd`; false for anything else (blank, zeros, no real day),
// which is left to the general reading.
inline bool writtenDate(std::string_view bytes, std::chrono::year_month_day& ymd) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    if (bytes.size() != 8) return false;
    const std::uint64_t word = loadLe<std::uint64_t>(bytes.data());
    // Every byte 0x30 to 0x39: its high half 3, and still 3 with 6 added to its low half.
    const std::uint64_t high = 0xF0 * kOnes;
    if ((word & high) != 0x30 * kOnes || ((word + 0x06 * kOnes) & high) != 0x30 * kOnes) return false;
    const std::uint64_t digits = word - 0x30 * kOnes;
    const std::uint64_t pairs = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFULL;
    const auto pair = [&](int i) { return static_cast<unsigned>(pairs >> (16 * i) & 0xFF); };
    const unsigned month = pair(2), day = pair(3);
    ymd = std::chrono::year(static_cast<int>(pair(0) * 100 + pair(1))) / std::chrono::month(month) /
          std::chrono::day(day);
    return (month >= 1 && month <= 12 && day >= 1 && day <= 28) || ymd.ok();
}

}  // namespace pelt::dbf
