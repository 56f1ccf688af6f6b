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

// With `kEndsAtNul` the text ends at its first NUL byte.
template <bool kEndsAtNul>
std::optional<FixedPoint> fixedPointOf(std::string_view text) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && *at == ' ') ++at;  // the blanks a field pads its number with, quickly
    while (at != end && isSpace(*at)) ++at;
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+')) ++at;
    std::uint64_t digits = 0;
    const auto takeDigits = [&at, end, &digits] {
        const char* start = at;
        for (; at != end && static_cast<unsigned char>(*at - '0') < 10; ++at)
            digits = digits * 10 + static_cast<unsigned>(*at - '0');
        return static_cast<int>(at - start);
    };
    const char* start = at;
    while (at != end && *at == '0') ++at;  // digits, but not significant ones
    const auto zeros = static_cast<int>(at - start);
    const int whole = takeDigits();
    const std::uint64_t wholePart = digits;
    int scale = 0;
    if (at != end && *at == '.') {
        ++at;
        scale = takeDigits();
    }
    if (zeros + whole + scale == 0 || scale > FixedPoint::kMaxDigits) return std::nullopt;
    // After a whole part every decimal is significant; without one the decimals are fewer than that.
    if (whole > 0 && whole + scale > FixedPoint::kMaxDigits) return std::nullopt;
    for (; at != end; ++at) {
        if (kEndsAtNul && *at == '\0') break;
        if (!isSpace(*at)) return std::nullopt;
    }
    // Both exact, so the quotient is the double nearest the decimal, as from_chars reads it.
    const double value = static_cast<double>(digits) / kPowers[scale];
    return FixedPoint{negative ? -value : value, digits, scale, negative, wholePart};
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

std::optional<FixedPoint> leadingFixedPoint(std::string_view text) { return fixedPointOf<false>(text); }

std::optional<FixedPoint> storedFixedPoint(std::string_view bytes) { return fixedPointOf<true>(bytes); }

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
