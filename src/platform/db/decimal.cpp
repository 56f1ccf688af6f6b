/*
 * Does the decimal arithmetic that needs more than 64 bits, along with parsing, formatting and
 * conversion to and from double. Operators in the header come here when scales differ or a result
 * overflows; the values are then brought to a common scale in 128 bits and narrowed back. A result
 * that does not fit throws DecimalError, whereas parse answers nullopt.
 */
#include "platform/db/decimal.h"

#include <fmt/format.h>
#include <cmath>

namespace pelt::db {
namespace {

__extension__ typedef __int128 Wide;  // GCC extension; -Wpedantic accepts it marked so

// The way back from 128 bits for the arithmetic: a result is either exact in 64 bits or an
// exception, never wrapped.
std::int64_t narrow(Wide v) {
    if (v > INT64_MAX || v < INT64_MIN) throw DecimalError("Переповнення суми");
    return static_cast<std::int64_t>(v);
}

Wide pow10Wide(int n) {
    Wide r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

// n / d rounded half away from zero, in 64 bits when both fit (the same quotient, without a 128-bit divide).
Wide roundedQuotient(Wide n, Wide d) {
    // INT64_MIN is left out because neither its negation nor its division by -1 fits 64 bits.
    if (n > INT64_MIN && n <= INT64_MAX && d > INT64_MIN && d <= INT64_MAX) {
        const auto n64 = static_cast<std::int64_t>(n), d64 = static_cast<std::int64_t>(d);
        std::int64_t q = n64 / d64;
        const std::int64_t r = n64 % d64, absR = r < 0 ? -r : r, absD = d64 < 0 ? -d64 : d64;
        // Same test as 2 * absR >= absD, but without a doubling that could overflow. For -7 / 2, q
        // is -3 and absR is 1, so q becomes -4. The sign comes from the operands, as q may be 0: 1
        // / -2 gives -1.
        if (absR >= absD - absR) q += ((n64 < 0) != (d64 < 0)) ? -1 : 1;
        return q;
    }
    Wide q = n / d;
    const Wide r = n % d;
    const Wide absR = r < 0 ? -r : r;
    const Wide absD = d < 0 ? -d : d;
    if (2 * absR >= absD) q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

// v / 10^drop, rounded half away from zero.
Wide dropDigits(Wide v, int drop) {
    // A negative drop adds digits: -2 multiplies by 100, which is exact.
    if (drop <= 0) return v * pow10Wide(-drop);
    return roundedQuotient(v, pow10Wide(drop));
}

}  // namespace

void Decimal::badScale(int scale) {
    throw DecimalError(fmt::format("Недопустима кількість десяткових знаків: {}", scale));
}

Decimal Decimal::fromDouble(double value, int scale) {
    checkScale(scale);
    const double scaled = std::round(value * static_cast<double>(kPow10[scale]));
    // The bound lies just under INT64_MAX, about 9.223e18, because casting a double outside the
    // range is undefined. NaN and infinity are caught by isfinite.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) throw DecimalError("Переповнення суми");
    return fromMantissa(static_cast<std::int64_t>(scaled), scale);
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size()) {
            if (text[i] == ' ' || text[i] == '\t') {
                ++i;
            } else if (text.substr(i, 2) == "\xC2\xA0") {
                // A non-breaking blank takes two bytes in UTF-8.
                i += 2;
            } else {
                break;
            }
        }
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
        skipBlanks();
    }
    Wide m = 0;
    int digits = 0;
    int decimals = 0;
    bool inFraction = false;
    int extraDigit = -1;  // first digit beyond six decimals, for rounding
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (inFraction && decimals == kMaxScale) {
                // Later digits cannot change a half-away rounding, so the first one is enough:
                // "1.2345675" keeps 1234567, sees 5 and ends as 1.234568.
                if (extraDigit < 0) extraDigit = c - '0';
                continue;
            }
            m = m * 10 + (c - '0');
            // Leading zeros count as well. Nineteen digits can still exceed INT64_MAX, which the
            // range check at the end catches.
            if (++digits > 19) return std::nullopt;
            if (inFraction) ++decimals;
        } else if ((c == '.' || c == ',') && !inFraction) {
            inFraction = true;
        } else if ((c == ' ' || c == '\xC2') && !inFraction) {
            if (c == '\xC2') {
                if (text.substr(i, 2) != "\xC2\xA0") return std::nullopt;
                // Steps over the first byte; the loop's own increment takes the second.
                ++i;
            }
        } else {
            break;
        }
    }
    skipBlanks();
    // The loop stops at the first character it cannot use, such as a second separator, and that
    // leaves i short of the end.
    if (!seenDigit || i != text.size()) return std::nullopt;
    // Rounded before the sign is applied, so negative amounts also move away from zero.
    if (extraDigit >= 5) ++m;
    if (negative) m = -m;
    if (m > INT64_MAX || m < INT64_MIN) return std::nullopt;
    // The scale is the number of decimals written: "1,50" gives mantissa 150 at scale 2.
    return fromMantissa(static_cast<std::int64_t>(m), decimals);
}

Decimal Decimal::rescaled(int scale) const {
    checkScale(scale);
    // 12.345 to scale 2 drops one digit: 12345 / 10 rounds to 1235, that is 12.35.
    return fromMantissa(narrow(dropDigits(mantissa_, scale_ - scale)), scale);
}

std::string Decimal::toString() const {
    const bool negative = mantissa_ < 0;
    // Any mantissa's magnitude fits 64 bits unsigned, so the division needs no wider type.
    const std::uint64_t abs =
        negative ? 0 - static_cast<std::uint64_t>(mantissa_) : static_cast<std::uint64_t>(mantissa_);
    const auto pow = static_cast<std::uint64_t>(kPow10[scale_]);
    const std::uint64_t whole = abs / pow, frac = abs % pow;
    // Written from the last character: the decimals, the point, the whole part, the sign.
    char text[48];
    char* const end = text + sizeof text;
    char* at = end;
    std::uint64_t rest = frac;
    // Runs once for each decimal of the scale, so leading zeros are kept: mantissa 5 at scale 2
    // gives "0.05".
    for (int i = 0; i < scale_; ++i, rest /= 10) *--at = static_cast<char>('0' + rest % 10);
    if (scale_ > 0) *--at = '.';
    rest = whole;
    // Runs at least once, so a whole part of zero is still written as "0".
    do {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative) *--at = '-';
    return std::string(at, end);
}

double Decimal::toDouble() const {
    return static_cast<double>(mantissa_) / static_cast<double>(kPow10[scale_]);
}

// Negating INT64_MIN throws, as its positive counterpart does not fit.
Decimal Decimal::operator-() const { return fromMantissa(narrow(-static_cast<Wide>(mantissa_)), scale_); }

Decimal Decimal::wideSum(const Decimal& a, const Decimal& b) {
    // A zero of the smaller scale adds nothing: the other amount as it is.
    if (a.mantissa_ == 0 && a.scale_ <= b.scale_) return b;
    if (b.mantissa_ == 0 && b.scale_ <= a.scale_) return a;
    const int s = std::max(a.scale_, b.scale_);
    // 1.5 + 0.25 becomes 150 + 25 at scale 2. The factors are at most 10^6, so the 128-bit sum
    // cannot overflow.
    const Wide sum = static_cast<Wide>(a.mantissa_) * kPow10[s - a.scale_] +
                     static_cast<Wide>(b.mantissa_) * kPow10[s - b.scale_];
    return Decimal::fromMantissa(narrow(sum), s);
}

Decimal Decimal::wideProduct(const Decimal& a, const Decimal& b) {
    const Wide p = static_cast<Wide>(a.mantissa_) * b.mantissa_;
    const int s = a.scale_ + b.scale_;
    if (s <= Decimal::kMaxScale) return Decimal::fromMantissa(narrow(p), s);
    // 1.2345 * 1.2345 has scale 8 and mantissa 152399025; dropping two digits gives 1.523990.
    return Decimal::fromMantissa(narrow(dropDigits(p, s - Decimal::kMaxScale)), Decimal::kMaxScale);
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b, int scale) {
    checkScale(scale);
    if (b.mantissa_ == 0) throw DecimalError("Ділення на нуль");
    // a/b at `scale` = a.m * 10^(scale + b.s - a.s) / b.m, rounded half away from zero.
    int shift = scale + b.scale_ - a.scale_;
    Wide num = a.mantissa_;
    Wide den = b.mantissa_;
    if (shift >= 0) {
        num *= pow10Wide(shift);
    } else {
        // Enlarging the divisor instead of cutting the dividend leaves just one rounding. For
        // 1.2345 / 1 at scale 2, 12345 / 100 gives 123, that is 1.23.
        den *= pow10Wide(-shift);
    }
    return fromMantissa(narrow(roundedQuotient(num, den)), scale);
}

std::strong_ordering Decimal::wideOrder(const Decimal& a, const Decimal& b) {
    // Compared at the larger scale, so no digit is lost and 1.5 equals 1.50.
    const int s = std::max(a.scale_, b.scale_);
    const Wide x = static_cast<Wide>(a.mantissa_) * kPow10[s - a.scale_];
    const Wide y = static_cast<Wide>(b.mantissa_) * kPow10[s - b.scale_];
    return x < y   ? std::strong_ordering::less
           : x > y ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

}  // namespace pelt::db
