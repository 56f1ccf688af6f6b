/*
 * Keeps the process-wide state and gives access to its settings by name. Each access resolves the
 * name to a position in kSettingGlobals, which is also the position in the settings array.
 */
#include "shell/core/app_state.h"

#include "platform/db/db_error.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"

namespace pelt::shell {

std::optional<std::size_t> settingGlobalIndex(std::string_view name) {
    const std::string_view wanted = text::trimBlanks(name);
    for (std::size_t i = 0; i < kSettingGlobals.size(); ++i)
        if (text::equalsIgnoreCase(kSettingGlobals[i], wanted)) return i;
    return std::nullopt;
}

namespace {

std::size_t indexOrThrow(std::string_view name) {
    auto index = settingGlobalIndex(name);
    // An unknown name throws, whereas a known setting without a value stays an empty variant.
    if (!index) throw db::DbError("Невідоме налаштування " + std::string(name));
    return *index;
}

}  // namespace

const SettingValue& AppState::setting(std::string_view name) const { return settings[indexOrThrow(name)]; }

void AppState::setSetting(std::string_view name, SettingValue value) {
    settings[indexOrThrow(name)] = std::move(value);
}

std::string AppState::settingText(std::string_view name) const {
    // get_if gives null for an empty or differently typed value, so nothing is converted: a number
    // read here gives "".
    const auto* text = std::get_if<std::string>(&setting(name));
    return text ? *text : std::string();
}

db::Decimal AppState::settingNumber(std::string_view name) const {
    const auto* number = std::get_if<db::Decimal>(&setting(name));
    return number ? *number : db::Decimal();
}

text::Date AppState::settingDate(std::string_view name) const {
    const auto* date = std::get_if<text::Date>(&setting(name));
    return date ? *date : text::Date();
}

AppState& appState() {
    // Created on the first call, with thread-safe initialisation; later access isn't synchronised.
    static AppState state;
    return state;
}

}  // namespace pelt::shell
