#include "framework/base/ui/plain_controls.h"

#include <QKeyEvent>

namespace pelt::framework {

vqcommandbutton::vqcommandbutton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    connect(this, &QPushButton::clicked, this, &vqcommandbutton::press);
}

void vqcommandbutton::press() {
    if (action_)
        action_();
    else
        window()->hide();
}

void fitToInput(QLineEdit& box, int characters) {
    const QMargins margins = box.textMargins() + box.contentsMargins();
    box.setFixedWidth(box.fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) +
                      margins.left() + margins.right() + 12);
}

cbsave::cbsave(QWidget* parent) : vqcommandbutton(QStringLiteral("Применить"), parent) {}

bool txtreadonly::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                break;
            default:
                event->accept();
                return true;
        }
    }
    return QLineEdit::event(event);
}

}  // namespace pelt::framework
