#pragma once
// Turning one raw value of a data source into the text that replaces a template item.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "lotrix/engine/format/fixed_point.h"
#include "lotrix/engine/format/item_format.h"

namespace lotrix {

// The raw value of an item; which alternative goes with which type letter:
//   ' ' macro name (text), 'C' text, 'D' text "YYYYMMDD", 'L' text (first byte 'T' is true),
//   'B' and 'F' floating value, 'N' 32-bit signed integer.
// Texts are read up to their first NUL byte.
using RawValue = std::variant<std::string_view, double, std::int32_t>;

// The item text for `value` of type `letter` under the formatting code `format` (possibly empty): a
// C-style format such as "%10.2f" or "%-5s", a reserved code ("%dts", "%dtu", "%dt", "%dt2", "%lg1",
// "%lg2", "%tm", "%FS", "%SP", "%SPU"), or a macro name ("_PAGE_", "_DATE_", "_TIME_") whatever the letter.
// A trailing "," asks the floating rule for a decimal comma. Numbers never depend on the process locale;
// floating values are rounded half away from zero from their 17-significant-digit decimal form.
// Bytes in and out are Windows-1251.
// Gives "..." for an unknown letter, a value of another kind than the letter's, and a code that cannot be
// honoured: one that asks for a value of another kind or for more than one value, "%n", "*", positional
// arguments, or a width or precision above kMaxFormatWidth.
// An item's format reads each C-style format once, however many values it formats.
std::string FormatValue(char letter, const RawValue& value, const ItemFormat& format);
// The same text put in `out` in place of what it held, in its room; a text value must not lie in `out`.
void FormatValue(char letter, const RawValue& value, const ItemFormat& format, std::string& out);

// FormatValue('F', value.value, format), fixed decimals written from the stored digits.
std::string FormatFixedPoint(const FixedPoint& value, const ItemFormat& format);
void FormatFixedPoint(const FixedPoint& value, const ItemFormat& format, std::string& out);

// The conversion FormatFixedPoint applies under `format` when the format is one floating conversion and
// nothing else, so that renderFixedPoint of it gives FormatFixedPoint's text; nullptr for other formats.
const Conversion* BareFloatingConversion(const ItemFormat& format);

inline constexpr int kMaxFormatWidth = 512;

}  // namespace lotrix
