#pragma once
// Exact fixed-point amount: an int64 mantissa and a scale of 0 to 6 decimal digits.
// Rounding is half away from zero everywhere. A cell holding -1 is the cross mark.
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelt::db {

class DecimalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Decimal {
public:
    static constexpr int kMaxScale = 6;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t integer) : mantissa_(integer) {}  // NOLINT(google-explicit-constructor)
    static Decimal fromMantissa(std::int64_t mantissa, int scale) {
        checkScale(scale);
        Decimal d;
        d.mantissa_ = mantissa;
        d.scale_ = scale;
        return d;
    }
    // Nearest amount of the given scale to a double (for values read from floating fields only).
    static Decimal fromDouble(double value, int scale);

    // Accepts an optional sign, digits with blanks or non-breaking blanks between groups, and "." or ","
    // as the decimal separator; more than six decimals are rounded. Empty or malformed text gives nullopt.
    static std::optional<Decimal> parse(std::string_view text);

    std::int64_t mantissa() const { return mantissa_; }
    int scale() const { return scale_; }

    // The same value at another scale, rounded half away from zero when digits are dropped.
    Decimal rescaled(int scale) const;
    // Rounds to `digits` decimals (0..6) and keeps that scale.
    Decimal rounded(int digits) const { return rescaled(digits); }

    // "-1234.50": every decimal of the scale, "." as separator.
    std::string toString() const;
    std::string toString(int decimals) const { return rescaled(decimals).toString(); }
    double toDouble() const;

    bool isZero() const { return mantissa_ == 0; }
    // -1, at any scale.
    bool isCross() const { return mantissa_ == -kPow10[scale_]; }

    Decimal operator-() const;
    // Amounts of one scale are added, subtracted, multiplied and compared here; the rest, and any result
    // that leaves 64 bits, in the 128-bit forms below.
    friend Decimal operator+(const Decimal& a, const Decimal& b) {
        Decimal d;
        if (a.scale_ != b.scale_ || __builtin_add_overflow(a.mantissa_, b.mantissa_, &d.mantissa_))
            return wideSum(a, b);
        d.scale_ = a.scale_;
        return d;
    }
    friend Decimal operator-(const Decimal& a, const Decimal& b) {
        Decimal d;
        if (a.scale_ != b.scale_ || b.mantissa_ == INT64_MIN ||
            __builtin_sub_overflow(a.mantissa_, b.mantissa_, &d.mantissa_))
            return wideSum(a, -b);
        d.scale_ = a.scale_;
        return d;
    }
    // Product keeps the sum of both scales, rounded down to six decimals when it exceeds them.
    friend Decimal operator*(const Decimal& a, const Decimal& b) {
        Decimal d;
        d.scale_ = a.scale_ + b.scale_;
        if (d.scale_ > kMaxScale || __builtin_mul_overflow(a.mantissa_, b.mantissa_, &d.mantissa_))
            return wideProduct(a, b);
        return d;
    }
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    // Quotient rounded to `scale` decimals; division by zero throws.
    static Decimal divide(const Decimal& a, const Decimal& b, int scale);

    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        if (a.scale_ == b.scale_) return a.mantissa_ <=> b.mantissa_;
        return wideOrder(a, b);
    }

private:
    static constexpr std::int64_t kPow10[kMaxScale + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};

    static void checkScale(int scale) {
        if (scale < 0 || scale > kMaxScale) badScale(scale);
    }
    [[noreturn]] static void badScale(int scale);
    static Decimal wideSum(const Decimal& a, const Decimal& b);
    static Decimal wideProduct(const Decimal& a, const Decimal& b);
    static std::strong_ordering wideOrder(const Decimal& a, const Decimal& b);

    std::int64_t mantissa_ = 0;
    int scale_ = 0;
};

}  // namespace pelt::db
