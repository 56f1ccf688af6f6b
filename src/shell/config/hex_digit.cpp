#include "shell/config/hex_digit.h"

namespace pelt::shell::config {
namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";

}  // namespace

std::optional<char> in_hex(std::string_view bits) {
    if (bits.size() != 4) return std::nullopt;
    std::size_t value = 0;
    for (const char bit : bits) {
        if (bit != '0' && bit != '1') return std::nullopt;
        value = value * 2 + static_cast<std::size_t>(bit - '0');
    }
    return kDigits[value];
}

std::optional<std::string> out_hex(char digit) {
    const auto value = kDigits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    std::string bits(4, '0');
    for (std::size_t i = 0; i < 4; ++i)
        if ((value >> (3 - i)) & 1U) bits[i] = '1';
    return bits;
}

}  // namespace pelt::shell::config
