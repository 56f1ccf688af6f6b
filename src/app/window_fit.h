#pragma once
// Where and how large a window opens in the main window's area or on the screen: always whole inside.
#include "framework/base/geometry.h"
#include "framework/base/window_placement.h"

namespace pelt::app {

using framework::centredOver;
using framework::keepInside;
using framework::Point;
using framework::Rect;
using framework::Size;

// The wanted size, grown to `least` and then cut to `area`.
Size openingSize(Size wanted, Size least, Size area);

}  // namespace pelt::app
