#pragma once
// Where a new window opens: 20 pixels right of and below the active window, when it still fits
// inside the main window.
#include <optional>

#include "framework/base/geometry.h"

namespace pelt::framework {

inline constexpr int kCascadeStep = 20;

// The new top-left corner, or nullopt when the window keeps its designed position (it centres
// itself, no window is active, or the proposed place reaches the main window's edge).
std::optional<Point> cascadePosition(std::optional<Point> activeTopLeft, Size window, Size mainWindow,
                                     bool centred);

}  // namespace pelt::framework
