#pragma once
// The two shared toolbars as declarations: their buttons in order, with separators.
#include <optional>
#include <span>
#include <string_view>

#include "shell/menu/toolbar_button.h"
#include "shell/menu/toolbar_target.h"

namespace pelt::shell::menu {

struct ToolbarItem {
    std::optional<ToolbarButton> button;  // none: a separator
    std::string_view name;                // the control's name, "cmdSearch"
    std::string_view caption;             // empty for picture-only buttons
    std::string_view picture;             // file in the program's res folder, empty when none
    std::string_view tooltip;
    void (*call)(ToolbarTarget& window) = nullptr;  // the operation on the active window

    bool isSeparator() const { return !button.has_value(); }
};

struct ToolbarDecl {
    std::string_view name;        // "tbr_search"
    std::string_view windowName;  // "TBRSEARCH"
    std::string_view caption;
    std::span<const ToolbarItem> items;
};

const ToolbarDecl& searchToolbar();
const ToolbarDecl& reportToolbar();

// The declaration of a button, in whichever toolbar it sits.
const ToolbarItem& toolbarItem(ToolbarButton button);

}  // namespace pelt::shell::menu
