#pragma once
// The two shared toolbars as Qt toolbars docked at the top of the main window.
#include <QString>

#include "shell/menu/toolbar_controller.h"

class QMainWindow;
class QToolBar;

namespace pelt::shell::menu {

struct SharedToolBars {
    QToolBar* search;  // tbr_search, object name "TBRSEARCH"
    QToolBar* report;  // tbr_koshto, object name "TBRKOSHTO"
};

// Builds both toolbars from their declarations: each button's action is named as the control
// ("cmdSearch"), shows the enabled state of controller's switches and clicks through controller.
// Pictures are read from pictureFolder; a button without a picture file shows its caption, or
// its tooltip when it has none. controller must outlive the toolbars' use.
SharedToolBars installSharedToolBars(QMainWindow& window, ToolbarController& controller,
                                     const QString& pictureFolder);

}  // namespace pelt::shell::menu
