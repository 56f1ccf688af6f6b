#pragma once
// Where a window's dialog opened, as a user sees it: centred over the window on each axis along which it
// fits the screen, and against the screen's edge along one it does not.
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace pelt::test {

// Empty when `dialog` lies so over `owner`; else what is wrong, for the test's message.
inline QString misplacement(const QWidget& dialog, const QWidget& owner) {
    const QRect over(owner.mapToGlobal(QPoint(0, 0)), owner.size());
    const QRect screen = owner.screen()->availableGeometry();
    const QRect placed = dialog.frameGeometry();
    // Centred, unless that would put a part of it off the screen: then against the screen's edge.
    const auto axis = [](int start, int length, int overCentre, int screenStart, int screenLength) {
        const int centred = overCentre - length / 2;
        if (length >= screenLength || centred < screenStart) return start == screenStart;
        if (centred + length > screenStart + screenLength)
            return start + length == screenStart + screenLength;
        return start - centred >= -3 && start - centred <= 3;
    };
    if (axis(placed.x(), placed.width(), over.center().x(), screen.x(), screen.width()) &&
        axis(placed.y(), placed.height(), over.center().y(), screen.y(), screen.height()))
        return {};
    QString said;
    QDebug(&said) << dialog.objectName() << placed << "over" << over << "on" << screen;
    return said;
}

}  // namespace pelt::test
