#include "framework/base/ui/vorlen_controls.h"

#include <QKeyEvent>
#include <QStyle>

namespace pelt::framework {

vorlencombobox::vorlencombobox(QWidget* parent) : QComboBox(parent) { setEditable(false); }

void vorlencombobox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        setCurrentIndex(-1);
        return;
    }
    QComboBox::keyPressEvent(event);
}

button::button(QWidget* parent) : QPushButton(parent) {
    setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
}

}  // namespace pelt::framework
