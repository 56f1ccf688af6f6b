#pragma once
// Whether a pad or a bar can be chosen now, and which windows the bars open.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/menu/menu_context.h"
#include "shell/menu/pad.h"

namespace pelt::shell::menu {

// Tells whether a window of that form name can be opened (its form is registered); an empty
// function counts every form as available.
using FormAvailability = std::function<bool(std::string_view form)>;

// The forms a bar opens: its window, the parameter dialog and its report form, or the windows
// of its procedure. A sub-popup names none itself.
std::vector<std::string> formsOpenedBy(const Bar& bar);

// Every form named anywhere in the menu, sub-popups included.
std::set<std::string> formsNamedIn(const Menu& menu);

bool isPadEnabled(const Pad& pad, const MenuContext& context);

// The bar's own rule does not grey it, its procedure (if any) and every form it opens are available.
bool isBarEnabled(const Bar& bar, const MenuContext& context, const FormAvailability& available);

}  // namespace pelt::shell::menu
