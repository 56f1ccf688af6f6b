/*
 * Makes the buttons of the organisation windows, each owned by its parent and carrying an object
 * name to find it by.
 */
#include "shell/org/ui/window_frame.h"

#include <QPushButton>

namespace pelt::shell {

QPushButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                           const QString& tooltip) {
    auto* button = new QPushButton(parent->style()->standardIcon(picture), QString(), parent);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    // The button has no caption, so assistive tools get the tooltip as its name.
    button->setAccessibleName(tooltip);
    return button;
}

QPushButton* textButton(QWidget* parent, const char* name, const QString& caption, const QString& tooltip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    return button;
}

}  // namespace pelt::shell
