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

void formatText(const RawValue& value, std::string_view format, const ItemFormat& codes, std::string& out) {
    const auto* text = std::get_if<std::string_view>(&value);
    if (text == nullptr) {
        out.assign(kUnformatted);
    } else if (!format.empty()) {
        applied(codes, format, *text, out);
    } else {
        out.assign(text->substr(0, text->find_last_not_of(' ') + 1));
    }
}

void formatDate(const RawValue& value, std::string_view format, const ItemFormat&, std::string& out) {
    const auto* text = std::get_if<std::string_view>(&value);
    const auto code = format.empty() ? DateCode::Figures : dateCodeOf(format);
    if (text == nullptr || !code)
        out.assign(kUnformatted);
    else
        out = dateTextFromDigits(*text, *code);
}

void formatLogical(const RawValue& value, std::string_view format, const ItemFormat& codes,
                   std::string& out) {
    const auto* text = std::get_if<std::string_view>(&value);
    if (text == nullptr) {
        out.assign(kUnformatted);
        return;
    }
    const bool isTrue = text->starts_with('T');
    if (format.empty()) {
        out.assign(isTrue ? "*" : "");
    } else if (auto code = logicalCode(format, isTrue)) {
        out = std::move(*code);
    } else {
        applied(codes, format, *text, out);
    }
}

}  // namespace lotrix
