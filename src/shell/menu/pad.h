#pragma once
// A pad of the menu bar and a whole menu bar as the list of its pads, left to right.
#include <string>
#include <vector>

#include "shell/menu/bar.h"

namespace pelt::shell::menu {

struct Pad {
    std::string key{};  // stable identifier, the base of the pad's and its bars' object names
    std::string prompt{};
    std::string shortcut{};
    DisabledWhen disabledWhen = DisabledWhen::never;
    std::vector<Bar> bars{};
};

using Menu = std::vector<Pad>;

}  // namespace pelt::shell::menu
