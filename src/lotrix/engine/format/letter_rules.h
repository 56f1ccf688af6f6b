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
// `codes`, the item's format.
std::string formatText(const RawValue& value, std::string_view format, const ItemFormat& codes);      // C
std::string formatDate(const RawValue& value, std::string_view format, const ItemFormat& codes);      // D
std::string formatLogical(const RawValue& value, std::string_view format, const ItemFormat& codes);   // L
std::string formatInteger(const RawValue& value, std::string_view format, const ItemFormat& codes);   // N
std::string formatBinary(const RawValue& value, std::string_view format, const ItemFormat& codes);    // B
std::string formatFloating(const RawValue& value, std::string_view format, const ItemFormat& codes);  // F
// The F rule for a value with its stored digits.
std::string formatFixedPoint(const FixedPoint& value, std::string_view format, const ItemFormat& codes);

// "%lg1" gives "Да" or "Нет", "%lg2" "+" or "-" (Windows-1251); nullopt for any other format.
std::optional<std::string> logicalCode(std::string_view format, bool value);

// The C-style format `code` applied to the value, or kUnformatted when it cannot be.
template <class T>
std::string applied(const ItemFormat& codes, std::string_view code, T value) {
    const auto& parsed = codes.parsed(code);
    auto text = parsed ? applyCFormat(*parsed, value) : std::nullopt;
    return text ? std::move(*text) : std::string(kUnformatted);
}

}  // namespace lotrix
