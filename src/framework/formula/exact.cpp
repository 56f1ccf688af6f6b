#include "framework/formula/exact.h"

#include <cstdint>

#include "framework/formula/messages.h"

namespace pelt::framework::formula {
namespace {

using Wide = Exact::Wide;

Wide checkedAdd(Wide a, Wide b) {
    Wide r;
    if (__builtin_add_overflow(a, b, &r)) throw FormulaError(messages::kOverflow);
    return r;
}

Wide checkedMul(Wide a, Wide b) {
    Wide r;
    if (__builtin_mul_overflow(a, b, &r)) throw FormulaError(messages::kOverflow);
    return r;
}

// 10^n for n in 0..Exact::kScale.
Wide pow10(int n) {
    static constexpr std::int64_t kPowers[] = {1,           10,           100,          1000,      10000,
                                               100000,      1000000,      10000000,     100000000, 1000000000,
                                               10000000000, 100000000000, 1000000000000};
    return kPowers[n];
}

__extension__ typedef unsigned __int128 Magnitude;
constexpr Wide kLowest = Wide(Magnitude(1) << 127);

Magnitude magnitude(Wide v) { return v < 0 ? Magnitude(0) - Magnitude(v) : Magnitude(v); }

// The one quotient of two mantissas that does not fit: the lowest divided by -1.
void requireQuotientFits(Wide num, Wide den) {
    if (num == kLowest && den == -1) throw FormulaError(messages::kOverflow);
}

// num / den rounded half away from zero; den is not zero.
Wide roundedQuotient(Wide num, Wide den) {
    requireQuotientFits(num, den);
    Wide q = num / den;
    const Magnitude absR = magnitude(num % den), absD = magnitude(den);
    // absR < absD, so absR >= absD - absR compares halves without overflow.
    if (absR >= absD - absR) q += ((num < 0) != (den < 0)) ? -1 : 1;
    return q;
}

}  // namespace

Exact Exact::fromDecimal(const db::Decimal& amount) {
    return Exact(Wide(amount.mantissa()) * pow10(kScale - amount.scale()));
}

void Exact::overflow() { throw FormulaError(messages::kOverflow); }

db::Decimal Exact::toDecimal(int decimals) const {
    const Wide unit = pow10(kScale - decimals);
    if (m_ >= INT64_MIN && m_ <= INT64_MAX) {
        // The usual amount: a 64-bit quotient, far cheaper than the 128-bit one.
        const auto m = static_cast<std::int64_t>(m_), u = static_cast<std::int64_t>(unit);
        std::int64_t q = m / u;
        const std::int64_t r = m % u;
        if (2 * (r < 0 ? -r : r) >= u) q += m < 0 ? -1 : 1;
        return db::Decimal::fromMantissa(q, decimals);
    }
    const Wide m = roundedQuotient(m_, unit);
    if (m > INT64_MAX || m < INT64_MIN) throw FormulaError(messages::kOverflow);
    return db::Decimal::fromMantissa(static_cast<std::int64_t>(m), decimals);
}

Exact Exact::rounded(int decimals) const {
    const Wide unit = pow10(kScale - decimals);
    return Exact(roundedQuotient(m_, unit) * unit);
}

Exact Exact::operator-() const {
    Wide r;
    if (__builtin_sub_overflow(Wide(0), m_, &r)) throw FormulaError(messages::kOverflow);
    return Exact(r);
}

// a*b / 10^12 with a = qa*10^12 + ra and b = qb*10^12 + rb, so no partial product is wider than the result.
Exact operator*(Exact a, Exact b) {
    const Wide qa = a.m_ / Exact::kOne, ra = a.m_ % Exact::kOne;
    const Wide qb = b.m_ / Exact::kOne, rb = b.m_ % Exact::kOne;
    Wide r = checkedMul(checkedMul(qa, qb), Exact::kOne);
    r = checkedAdd(r, checkedMul(qa, rb));
    r = checkedAdd(r, checkedMul(ra, qb));
    r = checkedAdd(r, roundedQuotient(ra * rb, Exact::kOne));
    return Exact(r);
}

Exact Exact::divide(Exact a, Exact b) {
    if (b.m_ == 0) throw FormulaError(messages::kDivisionByZero);
    // The usual quotient in one division: a*10^12 / b, rounded, is the same as the sum below.
    if (Wide scaled; !__builtin_mul_overflow(a.m_, kOne, &scaled)) return Exact(roundedQuotient(scaled, b.m_));
    // a/b = q + r/b; the fraction r/b is below one, so r*10^12 / b needs r*10^12 to fit.
    requireQuotientFits(a.m_, b.m_);
    const Wide q = a.m_ / b.m_, r = a.m_ % b.m_;
    const Wide whole = checkedMul(q, kOne);
    Wide fraction;
    if (__builtin_mul_overflow(r, kOne, &fraction)) {
        // |b| is huge here; shrinking both keeps twelve decimals of the fraction exact enough.
        const Wide d = b.m_ / kOne;
        fraction = roundedQuotient(r, d == 0 ? 1 : d);
        return Exact(checkedAdd(whole, fraction));
    }
    return Exact(checkedAdd(whole, roundedQuotient(fraction, b.m_)));
}

}  // namespace pelt::framework::formula
