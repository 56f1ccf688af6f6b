#include "framework/base/ui/dialog_over.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "framework/base/window_placement.h"

namespace pelt::framework {

void showOver(QWidget& dialog, const QWidget& owner) {
    if (dialog.isWindow() && !dialog.isVisible()) {
        if (!dialog.testAttribute(Qt::WA_Resized)) dialog.adjustSize();
        const QRect over(owner.mapToGlobal(QPoint(0, 0)), owner.size());
        const QScreen* screen = owner.screen();
        const QRect area = screen != nullptr ? screen->availableGeometry() : over;
        const QSize size = dialog.frameGeometry().size();
        const Point place =
            centredOver({over.x(), over.y(), over.width(), over.height()}, {size.width(), size.height()},
                        {area.x(), area.y(), area.width(), area.height()});
        dialog.move(place.x, place.y);
        // Above the main window under a window manager, as a dialog of it.
        dialog.winId();
        if (QWindow* handle = dialog.windowHandle();
            handle != nullptr && owner.window()->windowHandle() != nullptr)
            handle->setTransientParent(owner.window()->windowHandle());
    }
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

}  // namespace pelt::framework
