#pragma once
// Connects the shared toolbars with the active window. The toolbars keep no state of their own:
// a window sets the buttons when it becomes active and switches them off when it stops being so.
#include "shell/menu/toolbar_switches.h"
#include "shell/menu/toolbar_target.h"

namespace pelt::shell::menu {

class ToolbarController {
public:
    ToolbarSwitches& switches() { return switches_; }
    const ToolbarSwitches& switches() const { return switches_; }
    ToolbarTarget* activeWindow() const { return active_; }

    // The previously active window, if another, is deactivated first; then enable_tbr runs.
    void activate(ToolbarTarget& window);
    // disable_tbr runs when the window is the active one; a window must be deactivated before it is
    // destroyed.
    void deactivate(ToolbarTarget& window);

    // Calls the button's operation on the active window; does nothing and returns false with no
    // active window or a disabled button.
    bool click(ToolbarButton button);

private:
    ToolbarSwitches switches_;
    ToolbarTarget* active_ = nullptr;
};

}  // namespace pelt::shell::menu
