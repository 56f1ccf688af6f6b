#include "framework/formula/exact.h"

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

Wide pow10(int n) {
    Wide r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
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

db::Decimal Exact::toDecimal(int decimals) const {
    const Wide m = roundedQuotient(m_, pow10(kScale - decimals));
    if (m > INT64_MAX || m < INT64_MIN) throw FormulaError(messages::kOverflow);
    return db::Decimal::fromMantissa(static_cast<std::int64_t>(m), decimals);
}

Exact Exact::rounded(int decimals) const {
    const Wide unit = pow10(kScale - decimals);
    return Exact(roundedQuotient(m_, unit) * unit);
}

Exact operator+(Exact a, Exact b) { return Exact(checkedAdd(a.m_, b.m_)); }

Exact operator-(Exact a, Exact b) {
    Wide r;
    if (__builtin_sub_overflow(a.m_, b.m_, &r)) throw FormulaError(messages::kOverflow);
    return Exact(r);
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
