#include "framework/params/org_settings.h"

#include <charconv>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/text/trim.h"
#include "shell/core/app_state.h"

namespace pelt::framework::params {
namespace {

// Whole number of a text or numeric setting; 0 when it holds neither.
std::int64_t integerSetting(std::string_view name) {
    return std::visit(
        [](const auto& v) -> std::int64_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                const auto digits = pelt::text::trimBlanks(v);
                std::int64_t n = 0;
                std::from_chars(digits.data(), digits.data() + digits.size(), n);
                return n;
            } else if constexpr (std::is_same_v<T, db::Decimal>) {
                return v.rescaled(0).mantissa();
            } else {
                return 0;
            }
        },
        shell::appState().setting(name));
}

std::string textSetting(std::string_view name) {
    const auto& value = shell::appState().setting(name);
    if (const auto* number = std::get_if<db::Decimal>(&value)) return number->rescaled(0).toString();
    return std::string(pelt::text::trimBlanks(shell::appState().settingText(name)));
}

}  // namespace

OrgSettings OrgSettings::fromAppState() {
    return {.curDate = shell::appState().settingDate("CUR_DATE"),
            .gOrMBud = static_cast<int>(integerSetting("G_OR_M_BUD")),
            .codeSet = integerSetting("CODE_SET"),
            .f4Mat = textSetting("F4_MAT")};
}

}  // namespace pelt::framework::params
