#pragma once
// A cell editor left open in a window, committed before a command works on what the grid shows.
#include <QWidget>

namespace pelt::framework {

// Commits and closes every cell editor open in `window`'s grids; false when a value was refused (its
// message then waits to be said, see refuseLater).
bool commitOpenEdits(QWidget& window);

// Closes every cell editor open in `window`'s grids without storing it: for a window going away
// whose rows may be gone already.
void dropOpenEdits(QWidget& window);

}  // namespace pelt::framework
