#include "lotrix/engine/sources/leading_number.h"

#include <charconv>
#include <limits>

namespace lotrix {
namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text after leading white space and the sign; `negative` tells which sign it was.
std::string_view unsignedPart(std::string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    return text.substr(i);
}

}  // namespace

double leadingDouble(std::string_view text) {
    bool negative = false;
    const std::string_view rest = unsignedPart(text, negative);
    if (rest.empty() || rest.front() == '-' || rest.front() == '+') return 0.0;
    double value = 0.0;
    if (std::from_chars(rest.data(), rest.data() + rest.size(), value).ec != std::errc()) return 0.0;
    return negative ? -value : value;
}

std::int64_t leadingInteger(std::string_view text) {
    bool negative = false;
    const std::string_view rest = unsignedPart(text, negative);
    std::uint64_t value = 0;
    constexpr std::uint64_t kLimit = std::numeric_limits<std::int64_t>::max();
    for (const char c : rest) {
        if (c < '0' || c > '9') break;
        value = value > (kLimit - static_cast<unsigned>(c - '0')) / 10
                    ? kLimit
                    : value * 10 + static_cast<unsigned>(c - '0');
    }
    const auto magnitude = static_cast<std::int64_t>(value);
    return negative ? -magnitude : magnitude;
}

}  // namespace lotrix
