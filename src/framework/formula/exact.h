#pragma once
// The formulas' own exact number: a 128-bit mantissa at twelve decimals, so that sums and products of
// stored amounts (at most six decimals) are exact and only a quotient is rounded, half away from zero.
#include <compare>
#include <stdexcept>

#include "platform/db/decimal.h"

namespace pelt::framework::formula {

// A formula that cannot be read or evaluated; the text is the reason shown to the user.
class FormulaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Exact {
public:
    __extension__ typedef __int128 Wide;  // GCC extension; -Wpedantic accepts it marked so
    static constexpr int kScale = 12;

    constexpr Exact() = default;
    static Exact fromDecimal(const db::Decimal& amount);
    static constexpr Exact fromInteger(long long integer) { return Exact(Wide(integer) * kOne); }
    // `mantissa` counts units of 10^-kScale.
    static constexpr Exact fromMantissa(Wide mantissa) { return Exact(mantissa); }

    Wide mantissa() const { return m_; }
    bool isZero() const { return m_ == 0; }
    // Rounded half away from zero to `decimals` (0..6); FormulaError when it does not fit an amount.
    db::Decimal toDecimal(int decimals) const;
    // The same number rounded half away from zero to `decimals` (0..6), kept at the full scale.
    Exact rounded(int decimals) const;

    // Each throws FormulaError on overflow; divide also on a zero divisor.
    friend Exact operator+(Exact a, Exact b) {
        Wide r;
        if (__builtin_add_overflow(a.m_, b.m_, &r)) overflow();
        return Exact(r);
    }
    friend Exact operator-(Exact a, Exact b) {
        Wide r;
        if (__builtin_sub_overflow(a.m_, b.m_, &r)) overflow();
        return Exact(r);
    }
    friend Exact operator*(Exact a, Exact b);
    Exact operator-() const;
    static Exact divide(Exact a, Exact b);

    friend constexpr bool operator==(Exact a, Exact b) { return a.m_ == b.m_; }
    friend constexpr std::strong_ordering operator<=>(Exact a, Exact b) { return a.m_ <=> b.m_; }

private:
    [[noreturn]] static void overflow();
    static constexpr Wide kOne = 1000000000000LL;  // 10^kScale
    constexpr explicit Exact(Wide m) : m_(m) {}
    Wide m_ = 0;
};

}  // namespace pelt::framework::formula
