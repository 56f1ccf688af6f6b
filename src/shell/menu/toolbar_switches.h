#pragma once
// The enabled state of every shared toolbar button; the windows set it, the toolbars show it.
#include <array>
#include <functional>

#include "shell/menu/toolbar_button.h"

namespace pelt::shell::menu {

class ToolbarSwitches {
public:
    using Observer = std::function<void(ToolbarButton button, bool enabled)>;

    bool isEnabled(ToolbarButton button) const { return enabled_[index(button)]; }
    // Tells the observer only about real changes.
    void setEnabled(ToolbarButton button, bool enabled);
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    static std::size_t index(ToolbarButton button) { return static_cast<std::size_t>(button); }

    std::array<bool, kToolbarButtonCount> enabled_{};  // all disabled when the toolbars open
    Observer observer_;
};

}  // namespace pelt::shell::menu
