#pragma once
// The formatting rule of each type letter of FormatValue.
#include <optional>
#include <string>
#include <string_view>

#include "lotrix/engine/format/c_format.h"
#include "lotrix/engine/format/format_value.h"
#include "lotrix/engine/format/item_format.h"

namespace lotrix {

// What an item shows when its value cannot be formatted.
inline constexpr std::string_view kUnformatted = "...";

// `format` is the item's code up to a NUL byte; the C-style formats a rule applies are read through
// `codes`, the item's format. Each rule replaces `out` with the text; a text value must not lie in `out`.
void formatText(const RawValue& value, std::string_view format, const ItemFormat& codes, std::string& out);
void formatDate(const RawValue& value, std::string_view format, const ItemFormat& codes, std::string& out);
void formatLogical(const RawValue& value, std::string_view format, const ItemFormat& codes, std::string& out);
void formatInteger(const RawValue& value, std::string_view format, const ItemFormat& codes, std::string& out);
void formatBinary(const RawValue& value, std::string_view format, const ItemFormat& codes, std::string& out);
void formatFloating(const RawValue& value, std::string_view format, const ItemFormat& codes,
                    std::string& out);
// The F rule for a value with its stored digits.
void formatFixedPoint(const FixedPoint& value, std::string_view format, const ItemFormat& codes,
                      std::string& out);

// "%lg1" gives "Да" or "Нет", "%lg2" "+" or "-" (Windows-1251); nullopt for any other format.
std::optional<std::string> logicalCode(std::string_view format, bool value);

// `out` becomes the C-style format `code` applied to the value, or kUnformatted when it cannot be.
template <class T>
void applied(const ItemFormat& codes, std::string_view code, const T& value, std::string& out) {
    const auto& parsed = codes.parsed(code);
    if (!parsed || !applyCFormat(*parsed, value, out)) out.assign(kUnformatted);
}

}  // namespace lotrix
