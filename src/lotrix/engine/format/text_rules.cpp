#include <variant>

#include "lotrix/engine/format/date_codes.h"
#include "lotrix/engine/format/letter_rules.h"
#include "platform/text/codepage.h"

namespace lotrix {

std::optional<std::string> logicalCode(std::string_view format, bool value) {
    if (format == "%lg1") return pelt::text::toCp1251(value ? "Да" : "Нет");
    if (format == "%lg2") return std::string(value ? "+" : "-");
    return std::nullopt;
}

std::string formatText(const RawValue& value, std::string_view format, const ItemFormat& codes) {
    const auto* text = std::get_if<std::string_view>(&value);
    if (text == nullptr) return std::string(kUnformatted);
    if (!format.empty()) return applied(codes, format, *text);
    return std::string(text->substr(0, text->find_last_not_of(' ') + 1));
}

std::string formatDate(const RawValue& value, std::string_view format, const ItemFormat&) {
    const auto* text = std::get_if<std::string_view>(&value);
    if (text == nullptr) return std::string(kUnformatted);
    const auto code = format.empty() ? DateCode::Figures : dateCodeOf(format);
    return code ? dateTextFromDigits(*text, *code) : std::string(kUnformatted);
}

std::string formatLogical(const RawValue& value, std::string_view format, const ItemFormat& codes) {
    const auto* text = std::get_if<std::string_view>(&value);
    if (text == nullptr) return std::string(kUnformatted);
    const bool isTrue = text->starts_with('T');
    if (format.empty()) return isTrue ? "*" : "";
    if (auto code = logicalCode(format, isTrue)) return std::move(*code);
    return applied(codes, format, *text);
}

}  // namespace lotrix
