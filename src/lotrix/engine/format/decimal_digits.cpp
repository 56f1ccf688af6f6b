/*
 * Formats a double by working on decimal characters, not on binary arithmetic. Each public
 * function takes the 17-digit form from decimalForm, has roundedDigits cut it at the wanted place,
 * and then sets the point or the exponent. A carry shows itself only as one extra character, which
 * each caller handles in its own way.
 */
#include "lotrix/engine/format/decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace lotrix {
namespace {

constexpr int kSignificant = 17;

// |value| = 0.d1 d2 ... d17 x 10^(exponent + 1): the first digit stands at the place `exponent`.
struct DecimalForm {
    std::array<char, kSignificant> digits{};
    int exponent = 0;
};

DecimalForm decimalForm(double value) {
    std::array<char, 32> buf{};
    // The precision counts digits after the point, hence one less than 17. fabs keeps a minus sign
    // out, so that text[0] is a digit.
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                   std::chars_format::scientific, kSignificant - 1);
    const std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));  // d.ddd...e+XX
    const std::size_t e = text.find('e');
    DecimalForm f;
    f.digits[0] = text[0];
    text.substr(2, e - 2).copy(f.digits.data() + 1, kSignificant - 1);
    int magnitude = 0;
    // from_chars does not accept a "+", so the sign is skipped here and read separately.
    std::from_chars(text.data() + e + 2, text.data() + text.size(), magnitude);
    f.exponent = text[e + 1] == '-' ? -magnitude : magnitude;
    return f;
}

// A place is a power of ten: 0 for units, -1 for tenths.
char digitAt(const DecimalForm& f, int place) {
    if (place > f.exponent) return '0';
    const int index = f.exponent - place;
    return index < kSignificant ? f.digits[static_cast<std::size_t>(index)] : '0';
}

// The digits of the places `from` down to `last`, rounded half away from zero at `last`; a carry out of
// the place `from` makes the text one digit longer.
std::string roundedDigits(const DecimalForm& f, int from, int last) {
    std::string s;
    s.reserve(static_cast<std::size_t>(from - last + 2));
    for (int place = from; place >= last; --place) s.push_back(digitAt(f, place));
    // The first dropped digit alone decides, because an exact half goes up as well.
    if (digitAt(f, last - 1) < '5') return s;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return s;
        }
        *it = '0';
    }
    // Reached only when every digit was 9: "999" becomes "1000".
    s.insert(s.begin(), '1');
    return s;
}

}  // namespace

std::string fixedDigits(double value, int decimals) {
    const DecimalForm f = decimalForm(value);
    // Starting no lower than the units place gives small values their leading zero: 0.125 yields
    // "013", then "0.13".
    std::string s = roundedDigits(f, f.exponent > 0 ? f.exponent : 0, -decimals);
    // Counted from the end, so a carry does not shift the point: 9.996 gives "1000", then "10.00".
    if (decimals > 0) s.insert(s.size() - static_cast<std::size_t>(decimals), 1, '.');
    return s;
}

std::string scientificDigits(double value, int decimals) {
    const DecimalForm f = decimalForm(value);
    std::string s = roundedDigits(f, f.exponent, f.exponent - decimals);
    int exponent = f.exponent;
    // After a carry the digits are 1 and zeros, so dropping the last loses nothing: 9999.7 with 3
    // decimals gives "1.000e+04".
    if (s.size() > static_cast<std::size_t>(decimals) + 1) {
        ++exponent;
        s.pop_back();
    }
    if (decimals > 0) s.insert(1, 1, '.');
    s.push_back('e');
    s.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) s.push_back('0');
    s += std::to_string(magnitude);
    return s;
}

int roundedExponent(double value, int significant) {
    const DecimalForm f = decimalForm(value);
    const std::string s = roundedDigits(f, f.exponent, f.exponent - significant + 1);
    return s.size() > static_cast<std::size_t>(significant) ? f.exponent + 1 : f.exponent;
}

}  // namespace lotrix
