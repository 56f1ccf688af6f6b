#pragma once
// C-style format texts of template items ("%10.2f", "%-5s", "%.2u"), read and applied by our own code:
// a template-given format never reaches printf. A format has at most one conversion, no "*" and no
// positional argument, and its width and precision are bounded by kMaxFormatWidth.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lotrix/engine/format/fixed_point.h"

namespace lotrix {

struct Conversion {
    bool leftAlign = false;  // -
    bool plusSign = false;   // +
    bool blankSign = false;  // blank
    bool alternate = false;  // #
    bool zeroPad = false;    // 0
    int width = 0;
    int precision = -1;    // -1: none given
    int integerBits = 32;  // hh 8, h 16, none and l 32, ll j z t q 64
    char type = 0;         // one of d i u o x X c, f F e E g G a A, s
};

struct CFormat {
    std::string prefix;  // literal text before the conversion, "%%" read as "%"
    std::optional<Conversion> conversion;
    std::string suffix;  // literal text after it
};

// nullopt for a text that is no such format.
std::optional<CFormat> parseCFormat(std::string_view format);

// The format is one conversion of a floating value, with no literal text around it.
bool isBareFloating(const CFormat& format);

// The format applied to one value; nullopt when the format is refused or its conversion is for a value of
// another kind (floating: f F e E g G a A, integer: d i u o x X c, text: s). A NUL byte in the result
// (from "%c" of 0) ends it.
std::optional<std::string> applyCFormat(std::string_view format, double value);
std::optional<std::string> applyCFormat(std::string_view format, std::int32_t value);
std::optional<std::string> applyCFormat(std::string_view format, std::string_view text);
// The same with the format already read.
std::optional<std::string> applyCFormat(const CFormat& format, double value);
std::optional<std::string> applyCFormat(const CFormat& format, std::int32_t value);
std::optional<std::string> applyCFormat(const CFormat& format, std::string_view text);
// The same into `out`, which the text replaces (a text given must not lie in it); false, `out` left as it
// is, when the format is refused. A floating value with its stored digits: "f" and "F" from the digits
// where they give the same text.
bool applyCFormat(const CFormat& format, double value, std::string& out);
bool applyCFormat(const CFormat& format, std::int32_t value, std::string& out);
bool applyCFormat(const CFormat& format, std::string_view text, std::string& out);
bool applyCFormat(const CFormat& format, const FixedPoint& value, std::string& out);

}  // namespace lotrix
