#include "framework/base/ui/focus_back.h"

#include <QApplication>

namespace pelt::framework {

FocusBack::FocusBack(QWidget* fallback) : focused_(QApplication::focusWidget()), fallback_(fallback) {}

FocusBack::~FocusBack() {
    QWidget* target = !focused_.isNull() && focused_->isVisible() ? focused_.data() : fallback_.data();
    if (target == nullptr || !target->isVisible()) return;
    QWidget* window = target->window();
    window->raise();
    window->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
}

}  // namespace pelt::framework
