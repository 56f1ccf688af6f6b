#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <variant>

#include "lotrix/engine/format/date_codes.h"
#include "lotrix/engine/format/letter_rules.h"

namespace lotrix {
namespace {

// Minutes as hours and minutes, "-02:15" for -135.
std::string minutesText(std::int32_t minutes) {
    const int hours = minutes / 60;
    return fmt::format("{}{:02}:{:02}", hours < 0 ? "-" : "", std::abs(hours), std::abs(minutes % 60));
}

}  // namespace

std::string formatInteger(const RawValue& value, std::string_view format, const ItemFormat& codes) {
    const auto* v = std::get_if<std::int32_t>(&value);
    if (v == nullptr) return std::string(kUnformatted);
    if (format.empty()) return std::to_string(*v);
    if (const auto code = dateCodeOf(format)) return dateTextFromPacked(*v, *code);
    if (auto code = logicalCode(format, *v != 0)) return std::move(*code);
    if (format == "%tm") return minutesText(*v);
    if (format == "%FS") return applied(codes, "%f", static_cast<double>(*v));
    if (format.size() > 1 && format[1] == ' ' && *v == 0) return "";
    return applied(codes, format, *v);
}

}  // namespace lotrix
