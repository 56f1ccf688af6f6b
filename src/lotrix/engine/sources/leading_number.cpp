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
    std::string_view rest = unsignedPart(text, out.negative);
    int significant = 0, digits = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            ++digits;
            out.digits = out.digits * 10 + static_cast<unsigned>(c - '0');
            if (out.digits != 0) ++significant;
            if (point) ++out.scale;
            if (significant > FixedPoint::kMaxDigits || out.scale > FixedPoint::kMaxDigits)
                return std::nullopt;
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    for (; i < rest.size(); ++i)
        if (!isSpace(rest[i])) return std::nullopt;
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
