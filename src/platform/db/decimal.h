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
    static Decimal fromMantissa(std::int64_t mantissa, int scale);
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
    bool isCross() const { return scale_ == 0 ? mantissa_ == -1 : *this == Decimal(-1); }

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    // Product keeps the sum of both scales, rounded down to six decimals when it exceeds them.
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    // Quotient rounded to `scale` decimals; division by zero throws.
    static Decimal divide(const Decimal& a, const Decimal& b, int scale);

    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    std::int64_t mantissa_ = 0;
    int scale_ = 0;
};

}  // namespace pelt::db
