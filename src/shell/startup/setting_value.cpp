/*
 * Turns the text of a settings row into a typed value, trimming both type and value first.
 */
#include "shell/startup/setting_value.h"

#include <string>

#include "platform/text/trim.h"
#include "shell/startup/leading_number.h"

namespace pelt::shell {

text::Date settingDateOf(std::string_view text) {
    return text::parseDayMonthYear(text::trimBlanks(text)).value_or(text::Date{});
}

std::optional<SettingValue> settingValueOf(std::string_view cType, std::string_view cVal) {
    // Blanks around the type are dropped but its case counts: " C " is text, while "c" gives
    // nullopt.
    const std::string_view type = text::trimBlanks(cType);
    const std::string_view value = text::trimBlanks(cVal);
    if (type == "C") return SettingValue(std::string(value));
    if (type == "N") return SettingValue(leadingNumber(value));
    if (type == "D") return SettingValue(settingDateOf(value));
    return std::nullopt;
}

}  // namespace pelt::shell
