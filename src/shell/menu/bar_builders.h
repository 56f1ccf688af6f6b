#pragma once
// Short forms for writing the pads' tables.
#include <string>
#include <string_view>
#include <vector>

#include "shell/menu/bar.h"

namespace pelt::shell::menu {

Bar window(std::string prompt, std::string form, FormValues values = {});
Bar report(std::string prompt, OpenReport report);
Bar procedure(std::string prompt, std::string_view name, FormValues args = {},
              std::vector<std::string> forms = {});
Bar subPopup(std::string prompt, std::vector<Bar> bars);
Bar separator();
// Always greyed, no action.
Bar greyed(std::string prompt);

Bar when(DisabledWhen rule, Bar bar);
Bar withShortcut(std::string shortcut, Bar bar);
Bar assigning(std::string global, MenuValue value, Bar bar);

}  // namespace pelt::shell::menu
