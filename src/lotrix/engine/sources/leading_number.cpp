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

std::optional<FixedPoint> leadingFixedPoint(std::string_view text) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    FixedPoint out;
    const std::string_view rest = unsignedPart(text, out.negative);
    const char* at = rest.data();
    const char* const end = at + rest.size();
    const auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
    // Digits are counted from the first one that is not zero.
    const char* firstSignificant = nullptr;
    const auto takeDigits = [&] {
        const char* start = at;
        for (; at != end && isDigit(*at); ++at) {
            if (!firstSignificant && *at != '0') firstSignificant = at;
            out.digits = out.digits * 10 + static_cast<unsigned>(*at - '0');
        }
        return at - start;
    };
    auto count = takeDigits();
    const char* point = nullptr;
    if (at != end && *at == '.') {
        point = at++;
        out.scale = static_cast<int>(takeDigits());
        count += out.scale;
    }
    if (count == 0 || out.scale > FixedPoint::kMaxDigits) return std::nullopt;
    if (firstSignificant) {
        const auto significant = at - firstSignificant - (point && point > firstSignificant ? 1 : 0);
        if (significant > FixedPoint::kMaxDigits) return std::nullopt;
    }
    for (; at != end; ++at)
        if (!isSpace(*at)) return std::nullopt;
    // Both exact, so the quotient is the double nearest the decimal, as from_chars reads it.
    out.value = static_cast<double>(out.digits) / kPowers[out.scale];
    if (out.negative) out.value = -out.value;
    return out;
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
