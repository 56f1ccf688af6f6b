#pragma once
// A key of a branch window that acts while the window or one of its controls has the focus.
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <functional>

namespace pelt::reports::branch::ui {

inline void bindKey(QWidget* window, const QKeySequence& key, std::function<void()> action) {
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}

}  // namespace pelt::reports::branch::ui
