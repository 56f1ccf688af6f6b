#pragma once
// Windows open wide enough for their whole title: a window or dialog whose layout is narrower than its
// caption is widened when it is first shown, as far as its largest width allows (the main window's
// sub-windows are sized so as they open).
class QApplication;
class QWidget;

namespace pelt::app {

// The room a title bar takes beside its text: the icon, the buttons and the margins.
inline constexpr int kTitleBarRoom = 120;

// The width at which the title of `window` shows whole: in its own font for a top-level window, in the
// sub-window title font for one that an MDI area frames.
int titleWidth(const QWidget& window);

// Watches every top-level window and MDI sub-window of `application` as it is shown.
void installTitleFit(QApplication& application);

}  // namespace pelt::app
