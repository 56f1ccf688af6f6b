#pragma once
// Reading an organisation's rows of the settings table (p_child, c_name, c_val).
#include <string>
#include <string_view>

#include "platform/db/table.h"

namespace pelt::framework::report {

// c_val, trimmed, of the last row whose p_child is `org` and whose c_name is `name`, both compared without
// blanks and c_name in any letter case; empty when there is no such row.
std::string orgSetting(const db::Table& settings, std::string_view org, std::string_view name);
// That value reads as the number 1.
bool orgSettingIsOne(const db::Table& settings, std::string_view org, std::string_view name);

}  // namespace pelt::framework::report
