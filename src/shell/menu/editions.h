#pragma once
// The menu bar of each edition and the choice between them at start-up.
#include "shell/menu/menu_context.h"
#include "shell/menu/pad.h"

namespace pelt::shell::menu {

// The fifteen pads of the main menu.
Menu mainMenu();
// The seven pads of the branch edition (o_otr); nothing in it is ever disabled by a rule.
Menu branchMenu();
// The branch edition's menu when gOtr and gOsn are both on, the main menu otherwise.
Menu editionMenu(const MenuContext& context);

}  // namespace pelt::shell::menu
