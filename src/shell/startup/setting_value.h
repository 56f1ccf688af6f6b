#pragma once
// The value a settings row gives its global, by the row's type.
#include <optional>
#include <string_view>

#include "shell/core/app_state.h"

namespace pelt::shell {

// "C": the trimmed text; "N": the number the trimmed text begins with; "D": the day/month/year date of
// the trimmed text (empty when it is blank or no date). Any other type gives nullopt: the row is not loaded.
std::optional<SettingValue> settingValueOf(std::string_view cType, std::string_view cVal);

// The date of a day/month/year text; blank or invalid text gives the empty date.
text::Date settingDateOf(std::string_view text);

}  // namespace pelt::shell
