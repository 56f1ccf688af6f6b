/*
 * Reads a C-style format into literal prefix, one optional conversion and literal suffix, and
 * applies it to a value. parseCFormat does the reading, with parseConversion for the part after
 * "%". The overloads of applyCFormat lead to the template apply, which checks that the conversion
 * suits the value's kind, has the matching render function fill the output and then adds the
 * literal text. The overloads that take a format text parse it on each call; a caller with many
 * values can keep the CFormat.
 */
#include "lotrix/engine/format/c_format.h"

#include <algorithm>
#include <utility>

#include "lotrix/engine/format/c_format_render.h"
#include "lotrix/engine/format/format_value.h"

namespace lotrix {
namespace {

enum class ArgKind { Floating, Integer, Character, Text };

// Ties a conversion letter to the kind of value it takes. A letter missing from kTypes makes the
// format refused.
struct ConversionType {
    char type;
    ArgKind kind;
};

constexpr ConversionType kTypes[] = {
    {'f', ArgKind::Floating}, {'F', ArgKind::Floating}, {'e', ArgKind::Floating},  {'E', ArgKind::Floating},
    {'g', ArgKind::Floating}, {'G', ArgKind::Floating}, {'a', ArgKind::Floating},  {'A', ArgKind::Floating},
    {'d', ArgKind::Integer},  {'i', ArgKind::Integer},  {'u', ArgKind::Integer},   {'o', ArgKind::Integer},
    {'x', ArgKind::Integer},  {'X', ArgKind::Integer},  {'c', ArgKind::Character}, {'s', ArgKind::Text},
};

// Length modifiers; `bits` 0 marks the one for long double.
struct LengthModifier {
    std::string_view text;
    int bits;
};

// The first match wins, so "hh" must stand before "h" and "ll" before "l"; otherwise "%lld" would
// be read as "l" followed by an unknown type "l".
constexpr LengthModifier kLengths[] = {
    {"hh", 8}, {"h", 16}, {"ll", 64}, {"l", 32}, {"j", 64}, {"z", 64}, {"t", 64}, {"q", 64}, {"L", 0},
};

const ConversionType* typeOf(char ch) {
    const auto* it =
        std::find_if(std::begin(kTypes), std::end(kTypes), [ch](auto& t) { return t.type == ch; });
    return it == std::end(kTypes) ? nullptr : it;
}

// A bounded run of digits at `pos`; nullopt when it exceeds the bound.
std::optional<int> readNumber(std::string_view f, std::size_t& pos) {
    int n = 0;
    for (; pos < f.size() && f[pos] >= '0' && f[pos] <= '9'; ++pos) {
        n = n * 10 + (f[pos] - '0');
        // Checking after every digit stops a long run of digits before n can overflow. No digits
        // at all give 0, which makes "%.f" a precision of 0.
        if (n > kMaxFormatWidth) return std::nullopt;
    }
    return n;
}

constexpr std::pair<char, bool Conversion::*> kFlags[] = {
    {'-', &Conversion::leftAlign}, {'+', &Conversion::plusSign}, {' ', &Conversion::blankSign},
    {'#', &Conversion::alternate}, {'0', &Conversion::zeroPad},
};

// Sets the member that belongs to the flag character. False means that the character is no flag,
// which ends the caller's loop.
bool readFlag(char ch, Conversion& c) {
    for (const auto& [flag, member] : kFlags) {
        if (flag == ch) {
            c.*member = true;
            return true;
        }
    }
    return false;
}

// Whether the length modifier (bits, or -1 for none) suits the conversion's kind.
bool lengthFits(ArgKind kind, int bits) {
    switch (kind) {
        case ArgKind::Floating:
            // "%f", "%lf" and "%Lf" are accepted and render alike, as the value is a double in any
            // case; "%hf" is refused.
            return bits == -1 || bits == 0 || bits == 32;
        case ArgKind::Integer:
            return bits != 0;
        case ArgKind::Character:
        case ArgKind::Text:
            return bits == -1;
    }
    return false;
}

// The conversion after a "%" at `pos`, which moves past it.
std::optional<Conversion> parseConversion(std::string_view f, std::size_t& pos) {
    // Flags are read before the width, in any order and also repeated, so the first 0 of "%010.2f"
    // is the zero flag and the width is 10. A "*" matches none of the steps and ends as an unknown
    // type.
    Conversion c;
    while (pos < f.size() && readFlag(f[pos], c)) ++pos;
    const auto width = readNumber(f, pos);
    if (!width) return std::nullopt;
    c.width = *width;
    if (pos < f.size() && f[pos] == '.') {
        const auto precision = readNumber(f, ++pos);
        if (!precision) return std::nullopt;
        c.precision = *precision;
    }
    int bits = -1;
    for (const auto& length : kLengths) {
        if (f.substr(pos).starts_with(length.text)) {
            bits = length.bits;
            pos += length.text.size();
            break;
        }
    }
    // Catches a format that ends before its type letter, such as "abc%" or "%5".
    if (pos >= f.size()) return std::nullopt;
    const ConversionType* type = typeOf(f[pos++]);
    if (type == nullptr || !lengthFits(type->kind, bits)) return std::nullopt;
    c.type = type->type;
    // No modifier (-1) and "L" (0) leave the default of 32 bits.
    if (bits > 0) c.integerBits = bits;
    return c;
}

// Shared body of the overloads that write into out. The render function replaces the contents of
// out, and the literal text is added around them afterwards. A conversion must have a type from
// kTypes, as parseCFormat leaves it, because the result of typeOf is used without a null test.
template <class Render>
bool apply(const CFormat& format, bool (*accepts)(ArgKind), Render render, std::string& out) {
    // This test comes before out is touched, so a refusal leaves it unchanged. A format without a
    // conversion suits any value and gives just its literal text.
    if (format.conversion && !accepts(typeOf(format.conversion->type)->kind)) return false;
    if (format.conversion)
        render(*format.conversion);
    else
        out.clear();
    if (!format.prefix.empty()) out.insert(0, format.prefix);
    out += format.suffix;
    // The cut comes after prefix and suffix are in place, so "a%cb" with the value 0 gives "a".
    if (const auto nul = out.find('\0'); nul != std::string::npos) out.resize(nul);
    return true;
}

// Turns the overloads with an output parameter into ones that return the text.
template <class T>
std::optional<std::string> applied(const CFormat& format, const T& value) {
    std::string out;
    if (!applyCFormat(format, value, out)) return std::nullopt;
    return out;
}

// Parses first, then picks the overload for a format already read; a parse failure and an
// unsuitable value both give nullopt.
template <class T>
std::optional<std::string> readAndApplied(std::string_view format, T value) {
    const auto parsed = parseCFormat(format);
    return parsed ? applyCFormat(*parsed, value) : std::nullopt;
}

}  // namespace

// Literal characters go where `literal` points: to the prefix until the conversion has been read,
// to the suffix after it. "Sum %.2f%%" gives the prefix "Sum ", the conversion and the suffix "%".
std::optional<CFormat> parseCFormat(std::string_view format) {
    CFormat out;
    std::string* literal = &out.prefix;
    for (std::size_t pos = 0; pos < format.size();) {
        const char ch = format[pos++];
        if (ch != '%') {
            literal->push_back(ch);
        } else if (pos < format.size() && format[pos] == '%') {
            literal->push_back('%');
            ++pos;
        } else {
            // A second conversion makes the whole format refused, since there is one value to
            // apply.
            if (out.conversion) return std::nullopt;
            out.conversion = parseConversion(format, pos);
            if (!out.conversion) return std::nullopt;
            literal = &out.suffix;
        }
    }
    return out;
}

// "%%" counts as literal text here, so "%f%%" is not bare.
bool isBareFloating(const CFormat& format) {
    return format.prefix.empty() && format.suffix.empty() && format.conversion &&
           typeOf(format.conversion->type)->kind == ArgKind::Floating;
}

std::optional<std::string> applyCFormat(std::string_view format, double value) {
    return readAndApplied(format, value);
}

std::optional<std::string> applyCFormat(std::string_view format, std::int32_t value) {
    return readAndApplied(format, value);
}

std::optional<std::string> applyCFormat(std::string_view format, std::string_view text) {
    return readAndApplied(format, text);
}

std::optional<std::string> applyCFormat(const CFormat& format, double value) {
    return applied(format, value);
}

std::optional<std::string> applyCFormat(const CFormat& format, std::int32_t value) {
    return applied(format, value);
}

std::optional<std::string> applyCFormat(const CFormat& format, std::string_view text) {
    return applied(format, text);
}

bool applyCFormat(const CFormat& format, double value, std::string& out) {
    return apply(
        format, [](ArgKind k) { return k == ArgKind::Floating; },
        [&](const Conversion& c) { renderFloating(c, value, out); }, out);
}

bool applyCFormat(const CFormat& format, const FixedPoint& value, std::string& out) {
    return apply(
        format, [](ArgKind k) { return k == ArgKind::Floating; },
        [&](const Conversion& c) { renderFixedPoint(c, value, out); }, out);
}

// "%c" takes an integer too and prints it as one byte. An integer is not converted for "%f", which
// is refused.
bool applyCFormat(const CFormat& format, std::int32_t value, std::string& out) {
    return apply(
        format, [](ArgKind k) { return k == ArgKind::Integer || k == ArgKind::Character; },
        [&](const Conversion& c) { renderInteger(c, value, out); }, out);
}

bool applyCFormat(const CFormat& format, std::string_view text, std::string& out) {
    return apply(
        format, [](ArgKind k) { return k == ArgKind::Text; },
        [&](const Conversion& c) { renderText(c, text, out); }, out);
}

}  // namespace lotrix
