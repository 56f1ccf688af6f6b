/*
 * Routes toolbar clicks to the one active window and hands the shared switches over when that
 * window changes.
 */
#include "shell/menu/toolbar_controller.h"

#include "shell/menu/toolbar_decl.h"

namespace pelt::shell::menu {

void ToolbarController::activate(ToolbarTarget& window) {
    if (active_ != nullptr && active_ != &window) deactivate(*active_);
    active_ = &window;
    window.enable_tbr(switches_);
}

void ToolbarController::deactivate(ToolbarTarget& window) {
    if (active_ != &window) return;
    active_ = nullptr;
    window.disable_tbr(switches_);
}

bool ToolbarController::click(ToolbarButton button) {
    const auto& item = toolbarItem(button);
    if (active_ == nullptr || item.call == nullptr || !switches_.isEnabled(button)) return false;
    // A refused edit drops the operation, yet the click still counts as handled and returns true.
    if (active_->finishEdit()) item.call(*active_);
    return true;
}

}  // namespace pelt::shell::menu
