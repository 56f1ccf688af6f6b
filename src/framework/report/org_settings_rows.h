#pragma once
// Reading the organisations' rows of the settings table (p_child, c_name, c_val).
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"

namespace pelt::framework::report {

// c_val, trimmed, of the last row whose p_child is `org` and whose c_name is `name`, both compared without
// blanks and c_name in any letter case; empty when there is no such row.
std::string orgSetting(const db::Table& settings, std::string_view org, std::string_view name);
// That value reads as the number 1.
bool orgSettingIsOne(const db::Table& settings, std::string_view org, std::string_view name);

// Which of an organisation's several rows of one setting counts.
enum class SettingRow { Last, First };
using OrgSettings = std::map<std::string, std::string, std::less<>>;
// The setting `name` of every organisation that has a row of it, by p_child, both as orgSetting
// compares them; one pass over the table.
OrgSettings orgSettingOfEach(const db::Table& settings, std::string_view name,
                             SettingRow counts = SettingRow::Last);
struct SettingOfEach {
    std::string_view name;
    SettingRow counts = SettingRow::Last;
};
// orgSettingOfEach of each of `settingsRead`, in their order; one pass over the table for them all.
std::vector<OrgSettings> orgSettingsOfEach(const db::Table& settings,
                                           std::initializer_list<SettingOfEach> settingsRead);
// The text reads as the number 1.
bool settingIsOne(std::string_view value);

}  // namespace pelt::framework::report
