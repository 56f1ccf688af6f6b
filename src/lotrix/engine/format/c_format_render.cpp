/*
 * Renders one value by one conversion, following the rules of C's printf. The render functions
 * work out sign, prefix and body separately and pass them to pad, which adds the fill and replaces
 * the output. appendFixedPoint instead appends, and writes stored decimal digits straight into the
 * padded space when they can stand for the result; otherwise it falls back to renderFloating. The
 * digits are made in lower case and raised at the end for upper-case types.
 */
#include "lotrix/engine/format/c_format_render.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "lotrix/engine/format/decimal_digits.h"
#include "lotrix/engine/format/decimal_text.h"

namespace lotrix {
namespace {

// Appends sign, prefix ("0x") and a body of `size` bytes, which `write` puts where it is told, padded to
// the width: blanks on the right for "-", zeros between the prefix and the body for "0", else blanks on the
// left. None of them lies in `out`.
template <class Write>
void appendPaddedBody(const Conversion& c, std::string_view sign, std::string_view prefix, std::size_t size,
                      bool zerosAllowed, std::string& out, Write&& write) {
    const std::size_t length = sign.size() + prefix.size() + size;
    // The comparison comes before the subtraction because the sizes are unsigned and would wrap
    // for a text longer than the width.
    const std::size_t fill = static_cast<std::size_t>(c.width) > length ? c.width - length : 0;
    const std::size_t start = out.size();
    // The new space starts out as blanks, so blank padding needs no writing, just the right
    // starting point. For width 8, sign "-" and body "3.14" the fill is 3: "   -3.14", "-3.14   "
    // with "-", or "-0003.14" with "0".
    out.resize(start + length + fill, ' ');
    char* at = out.data() + start;
    const auto put = [&at](std::string_view text) { at = std::copy(text.begin(), text.end(), at); };
    // The "-" flag overrides "0", as zeros on the right would change the number.
    const bool zeros = !c.leftAlign && c.zeroPad && zerosAllowed;
    if (!c.leftAlign && !zeros) at += fill;
    put(sign);
    put(prefix);
    if (zeros) at = std::fill_n(at, fill, '0');
    write(at);
}

void appendPadded(const Conversion& c, std::string_view sign, std::string_view prefix, std::string_view body,
                  bool zerosAllowed, std::string& out) {
    appendPaddedBody(c, sign, prefix, body.size(), zerosAllowed, out,
                     [body](char* at) { std::copy(body.begin(), body.end(), at); });
}

// `out` becomes what appendPadded appends.
void pad(const Conversion& c, std::string_view sign, std::string_view prefix, std::string_view body,
         bool zerosAllowed, std::string& out) {
    out.clear();
    appendPadded(c, sign, prefix, body, zerosAllowed, out);
}

// A minus sign beats "+", and "+" beats the blank flag.
std::string_view signOf(const Conversion& c, bool negative) {
    if (negative) return "-";
    if (c.plusSign) return "+";
    return c.blankSign ? " " : "";
}

bool isUpper(char ch) { return ch >= 'A' && ch <= 'Z'; }
char toLower(char ch) { return isUpper(ch) ? static_cast<char>(ch - 'A' + 'a') : ch; }

void toUpper(std::string& s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
}

// Drops the trailing zeros of the fraction, and the point when nothing is left after it.
void stripFractionZeros(std::string& s) {
    // Cuts between the last nonzero decimal and the exponent, if there is one: "1.500e+05" becomes
    // "1.5e+05" and "2.000" becomes "2". Without a point nothing is dropped, so the zeros of "100"
    // stay.
    const std::size_t point = s.find('.');
    if (point == std::string::npos) return;
    const std::size_t exp = std::min(s.find('e'), s.size());
    std::size_t end = exp;
    while (end > point + 1 && s[end - 1] == '0') --end;
    if (end == point + 1) end = point;
    s.erase(end, exp - end);
}

std::string generalDigits(const Conversion& c, double x) {
    // For "g" the precision counts significant digits, not decimals, and 0 is taken as 1.
    const int significant = c.precision < 0 ? 6 : std::max(c.precision, 1);
    const int exponent = roundedExponent(x, significant);
    // Fixed notation is used for exponents from -4 up to below the number of significant digits.
    // With 6 digits, 1234.5 has exponent 3 and gets 2 decimals: "1234.50", stripped to "1234.5".
    std::string s = exponent >= -4 && exponent < significant ? fixedDigits(x, significant - 1 - exponent)
                                                             : scientificDigits(x, significant - 1);
    if (!c.alternate) stripFractionZeros(s);
    return s;
}

std::string hexDigits(const Conversion& c, double x) {
    // The 32 extra characters hold the leading digit, point and exponent, and the digits of the
    // shortest form when no precision is given.
    std::string s(static_cast<std::size_t>(std::max(c.precision, 0)) + 32, '\0');
    const auto res =
        c.precision < 0
            ? std::to_chars(s.data(), s.data() + s.size(), std::fabs(x), std::chars_format::hex)
            : std::to_chars(s.data(), s.data() + s.size(), std::fabs(x), std::chars_format::hex, c.precision);
    s.resize(static_cast<std::size_t>(res.ptr - s.data()));
    return s;
}

std::string floatingDigits(const Conversion& c, double x) {
    const int precision = c.precision < 0 ? 6 : c.precision;
    switch (toLower(c.type)) {
        case 'f':
            return fixedDigits(x, precision);
        case 'e':
            return scientificDigits(x, precision);
        case 'g':
            return generalDigits(c, x);
        default:
            return hexDigits(c, x);
    }
}

std::string digitsInBase(std::uint64_t magnitude, int base, bool upper) {
    // A 64-bit number takes at most 22 digits in base 8, the smallest base used here.
    std::string s(24, '\0');
    const auto res = std::to_chars(s.data(), s.data() + s.size(), magnitude, base);
    s.resize(static_cast<std::size_t>(res.ptr - s.data()));
    if (upper) toUpper(s);
    return s;
}

// Keeps the low bits that the length modifier names and reads them as unsigned: -1 becomes 255 at
// 8 bits and 4294967295 at 32.
std::uint64_t unsignedAt(std::int64_t v, int bits) {
    switch (bits) {
        case 8:
            return static_cast<std::uint8_t>(v);
        case 16:
            return static_cast<std::uint16_t>(v);
        case 32:
            return static_cast<std::uint32_t>(v);
        default:
            return static_cast<std::uint64_t>(v);
    }
}

// Signed counterpart of unsignedAt: 300 at 8 bits becomes 44.
std::int64_t signedAt(std::int64_t v, int bits) {
    switch (bits) {
        case 8:
            return static_cast<std::int8_t>(v);
        case 16:
            return static_cast<std::int16_t>(v);
        case 32:
            return static_cast<std::int32_t>(v);
        default:
            return v;
    }
}

}  // namespace

void renderFloating(const Conversion& c, double value, std::string& out) {
    const bool upper = isUpper(c.type);
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss.
    const std::string_view sign = signOf(c, std::signbit(value));
    if (!std::isfinite(value)) {
        std::string body = std::isnan(value) ? "nan" : "inf";
        if (upper) toUpper(body);
        // Zero padding is off here, so "%05f" of infinity gives "  inf" and not "00inf".
        pad(c, sign, "", body, false, out);
        return;
    }
    const bool hex = c.type == 'a' || c.type == 'A';
    std::string body = floatingDigits(c, value);
    // The "#" flag demands a point even without decimals, placed before an exponent: "3e+00"
    // becomes "3.e+00". In hexadecimal "e" is a digit, so the exponent is found by "p".
    // Upper-casing has to wait until after this search.
    if (c.alternate && body.find('.') == std::string::npos)
        body.insert(std::min(body.find(hex ? 'p' : 'e'), body.size()), 1, '.');
    if (upper) toUpper(body);
    pad(c, sign, hex ? (upper ? "0X" : "0x") : "", body, true, out);
}

void renderFixedPoint(const Conversion& c, const FixedPoint& value, std::string& out) {
    out.clear();
    appendFixedPoint(c, value, out);
}

void appendFixedPoint(const Conversion& c, const FixedPoint& value, std::string& out) {
    const int precision = c.precision < 0 ? 6 : c.precision;
    // The stored digits serve just "f" and "F", and just where showsDigits agrees. The separate
    // string is needed because renderFloating replaces its output, while this function must keep
    // what is already in out.
    if (toLower(c.type) != 'f' || !value.showsDigits(precision)) {
        std::string text;
        renderFloating(c, value.value, text);
        out += text;
        return;
    }
    // The whole part ("0" at least), the point, the stored decimals and the zeros the precision adds,
    // written from the last character; at most kMaxDigits digits besides that "0", and the point.
    const std::uint64_t whole = value.whole;
    int wholeDigits = 1;
    // Counts the digits by comparing with powers of ten: 123 is at least 10 and 100 but below
    // 1000, so it has 3. The limit on wholeDigits is tested first, which keeps the index in range.
    while (wholeDigits < FixedPoint::kMaxDigits && whole >= FixedPoint::kPowersOfTen[wholeDigits])
        ++wholeDigits;
    const bool point = precision > 0 || c.alternate;
    const auto size = static_cast<std::size_t>(wholeDigits + (point ? 1 : 0) + precision);
    // With digits 12345, scale 2 and precision 3 the size is 3 + 1 + 3 = 7. One added zero goes
    // last, then "45", the point and "123" are put before it, giving "123.450".
    appendPaddedBody(c, signOf(c, value.negative), "", size, true, out, [&](char* at) {
        const int zeros = precision - value.scale;
        char* end = at + size - zeros;
        std::fill_n(end, zeros, '0');
        // Taking away the whole part leaves the decimals: 12345 - 123 * 100 = 45. The scale is
        // passed along because a remainder of 5 must still fill two places, as "05".
        end = digitsBefore(end, value.digits - whole * FixedPoint::kPowersOfTen[value.scale], value.scale);
        if (point) *--end = '.';
        digitsBefore(end, whole);
    });
}

void renderInteger(const Conversion& c, std::int64_t value, std::string& out) {
    if (c.type == 'c') {
        // The value is cut to one byte. Precision and the sign and zero flags have no effect on
        // "%c"; width and "-" do.
        const char ch = static_cast<char>(value);
        pad(c, "", "", std::string_view(&ch, 1), false, out);
        return;
    }
    const bool isSigned = c.type == 'd' || c.type == 'i';
    const std::int64_t v = signedAt(value, c.integerBits);
    const bool negative = isSigned && v < 0;
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose positive
    // counterpart does not fit the signed type.
    const std::uint64_t magnitude =
        isSigned ? (negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v))
                 : unsignedAt(value, c.integerBits);
    const int base = c.type == 'o' ? 8 : (c.type == 'x' || c.type == 'X') ? 16 : 10;
    // An explicit precision of 0 prints the value 0 as no digits at all, leaving just sign and
    // padding.
    std::string digits =
        c.precision == 0 && magnitude == 0 ? "" : digitsInBase(magnitude, base, c.type == 'X');
    if (c.precision > 0 && digits.size() < static_cast<std::size_t>(c.precision))
        digits.insert(0, static_cast<std::size_t>(c.precision) - digits.size(), '0');
    // Must follow the precision step: if that already put a zero in front, no second one is added.
    // For the value 0 with precision 0 it restores a single "0".
    if (c.alternate && base == 8 && (digits.empty() || digits[0] != '0')) digits.insert(0, 1, '0');
    std::string_view prefix;
    // The value 0 gets no "0x", even with "#".
    if (c.alternate && base == 16 && magnitude != 0) prefix = c.type == 'X' ? "0X" : "0x";
    // A given precision switches zero padding off, so "%05.3d" of 7 gives "  007".
    pad(c, isSigned ? signOf(c, negative) : "", prefix, digits, c.precision < 0, out);
}

void renderText(const Conversion& c, std::string_view text, std::string& out) {
    // The precision is a maximum length in bytes, and shorter text is not extended by it. The text
    // is still a view into the caller's data, which is why it must not lie in out: pad clears out
    // before copying.
    if (c.precision >= 0 && text.size() > static_cast<std::size_t>(c.precision))
        text = text.substr(0, static_cast<std::size_t>(c.precision));
    pad(c, "", "", text, false, out);
}

}  // namespace lotrix
