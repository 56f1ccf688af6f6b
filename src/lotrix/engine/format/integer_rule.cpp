#include <fmt/format.h>

#include <charconv>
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

void formatInteger(const RawValue& value, std::string_view format, const ItemFormat& codes,
                   std::string& out) {
    const auto* v = std::get_if<std::int32_t>(&value);
    if (v == nullptr) {
        out.assign(kUnformatted);
    } else if (format.empty()) {
        char digits[16];
        out.assign(digits, std::to_chars(digits, digits + sizeof digits, *v).ptr);
    } else if (const auto code = dateCodeOf(format)) {
        out = dateTextFromPacked(*v, *code);
    } else if (auto logical = logicalCode(format, *v != 0)) {
        out = std::move(*logical);
    } else if (format == "%tm") {
        out = minutesText(*v);
    } else if (format == "%FS") {
        applied(codes, "%f", static_cast<double>(*v), out);
    } else if (format.size() > 1 && format[1] == ' ' && *v == 0) {
        out.clear();
    } else {
        applied(codes, format, *v, out);
    }
}

}  // namespace lotrix
