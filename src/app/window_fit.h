#pragma once
// Where and how large a window opens in the main window's area or on the screen: always whole inside.
#include "framework/base/geometry.h"

namespace pelt::app {

using framework::Point;
using framework::Rect;
using framework::Size;

// The wanted size, grown to `least` and then cut to `area`.
Size openingSize(Size wanted, Size least, Size area);
// The top-left corner moved just far enough for the whole window to lie inside `area`; a window larger
// than the area starts at the area's corner.
Point keepInside(Point topLeft, Size window, const Rect& area);
// The top-left corner that centres the window over `over`, kept inside `area`.
Point centredOver(const Rect& over, Size window, const Rect& area);

}  // namespace pelt::app
