/*
 * Stores the flag before calling the observer, so an observer that reads the switches sees the new
 * state.
 */
#include "shell/menu/toolbar_switches.h"

namespace pelt::shell::menu {

void ToolbarSwitches::setEnabled(ToolbarButton button, bool enabled) {
    if (enabled_[index(button)] == enabled) return;
    enabled_[index(button)] = enabled;
    if (observer_) observer_(button, enabled);
}

}  // namespace pelt::shell::menu
