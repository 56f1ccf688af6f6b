#pragma once
// Where a new window opens: 20 pixels right of and below the active window, when it still fits
// inside the main window; or centred over another window, whole inside an area.
#include <optional>

#include "framework/base/geometry.h"

namespace pelt::framework {

inline constexpr int kCascadeStep = 20;

// The new top-left corner, or nullopt when the window keeps its designed position (it centres
// itself, no window is active, or the proposed place reaches the main window's edge).
std::optional<Point> cascadePosition(std::optional<Point> activeTopLeft, Size window, Size mainWindow,
                                     bool centred);

// The top-left corner moved just far enough for the whole window to lie inside `area`; a window larger
// than the area starts at the area's corner.
Point keepInside(Point topLeft, Size window, const Rect& area);
// The top-left corner that centres the window over `over`, kept inside `area`.
Point centredOver(const Rect& over, Size window, const Rect& area);

}  // namespace pelt::framework
