#pragma once
// The values a menu bar hands to the window it opens: text, number or logical.
#include <string>
#include <variant>
#include <vector>

namespace pelt::shell::menu {

using MenuValue = std::variant<std::string, int, bool>;
using FormValues = std::vector<MenuValue>;

inline MenuValue text(std::string s) { return MenuValue{std::move(s)}; }
inline MenuValue number(int n) { return MenuValue{n}; }
inline MenuValue logical(bool b) { return MenuValue{b}; }

}  // namespace pelt::shell::menu
