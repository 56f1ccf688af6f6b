#pragma once
// A window's own dialog, a top-level window of its set (a head, a print range, an import's settings),
// shown centred over the window it belongs to rather than in the screen's corner over the menu, and kept
// above the main window.
class QWidget;

namespace pelt::framework {

// Shows the top-level `dialog` centred over `owner` (whole inside owner's screen), at its layout's size
// unless it was given one, kept above owner's main window, raised and active. A dialog already shown
// stays where it is and is only raised. `owner` stays as it is.
void showOver(QWidget& dialog, const QWidget& owner);

}  // namespace pelt::framework
