#include "shell/org/ui/window_frame.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>

namespace pelt::shell {

QPushButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                           const QString& tooltip) {
    auto* button = new QPushButton(parent->style()->standardIcon(picture), QString(), parent);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    return button;
}

QPushButton* textButton(QWidget* parent, const char* name, const QString& caption, const QString& tooltip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    return button;
}

void closeHostWindow(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

void closeOnCancel(QWidget* window, QPushButton* cancel) {
    QObject::connect(cancel, &QPushButton::clicked, window, [window] { closeHostWindow(window); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, window, [window] { closeHostWindow(window); });
}

}  // namespace pelt::shell
