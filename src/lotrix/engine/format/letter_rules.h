#pragma once
// The formatting rule of each type letter of FormatValue.
#include <optional>
#include <string>
#include <string_view>

#include "lotrix/engine/format/c_format.h"
#include "lotrix/engine/format/format_value.h"

namespace lotrix {

// What an item shows when its value cannot be formatted.
inline constexpr std::string_view kUnformatted = "...";

std::string formatText(const RawValue& value, std::string_view format);      // C
std::string formatDate(const RawValue& value, std::string_view format);      // D
std::string formatLogical(const RawValue& value, std::string_view format);   // L
std::string formatInteger(const RawValue& value, std::string_view format);   // N
std::string formatBinary(const RawValue& value, std::string_view format);    // B
std::string formatFloating(const RawValue& value, std::string_view format);  // F

// "%lg1" gives "Да" or "Нет", "%lg2" "+" or "-" (Windows-1251); nullopt for any other format.
std::optional<std::string> logicalCode(std::string_view format, bool value);

// The format applied to the value, or kUnformatted when it cannot be.
template <class T>
std::string applied(std::string_view format, T value) {
    auto text = applyCFormat(format, value);
    return text ? std::move(*text) : std::string(kUnformatted);
}

}  // namespace lotrix
