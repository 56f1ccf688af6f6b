/*
 * Hangs one event filter on the application, which sees a widget's Show event and widens a
 * top-level window whose caption needs more room than its layout gave.
 */
#include "app/title_fit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace pelt::app {

int titleWidth(const QWidget& window) {
    const QFont font = window.isWindow() ? window.font() : QApplication::font("QMdiSubWindowTitleBar");
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarRoom;
}

namespace {

class TitleFit : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->windowTitle().isEmpty()) return false;
        if (!widget->isWindow() || widget->isMaximized() || widget->isFullScreen()) return false;
        // Caption text of 300 pixels needs 300 + 120 = 420; a window limited to 400 gets 400, and
        // one already 500 wide keeps its width.
        const int width = std::min(titleWidth(*widget), widget->maximumWidth());
        if (widget->width() < width) widget->resize(width, widget->height());
        // False passes the event on, so the window still handles its own Show.
        return false;
    }
};

}  // namespace

void installTitleFit(QApplication& application) {
    application.installEventFilter(new TitleFit(&application));
}

}  // namespace pelt::app
