#pragma once
// A key of a window that acts while the window or one of its controls has the focus. It takes
// the key before any shortcut of the main window, so a menu item bound to the same key (the Help
// menu's F1) does not make it ambiguous.
#include <QKeySequence>
#include <QWidget>
#include <functional>

namespace pelt::framework {

void bindKey(QWidget* window, const QKeySequence& key, std::function<void()> action);

}  // namespace pelt::framework
