#pragma once
// Text pieces of the lean writers: numbers and kopecks appended as digits, and values without their blanks.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelt::bench {

inline void appendNumber(std::string& out, std::int64_t n) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// Kopecks as hryvnias with two decimals: "-3.05".
inline void appendCents(std::string& out, std::int64_t cents) {
    const std::uint64_t m =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    if (cents < 0) out.push_back('-');
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, m / 100).ptr);
    out.push_back('.');
    out.push_back(static_cast<char>('0' + m / 10 % 10));
    out.push_back(static_cast<char>('0' + m % 10));
}

inline std::string_view blankless(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return v;
}

}  // namespace pelt::bench
