#include "framework/base/window_placement.h"

namespace pelt::framework {

std::optional<Point> cascadePosition(std::optional<Point> activeTopLeft, Size window, Size mainWindow,
                                     bool centred) {
    if (centred || !activeTopLeft) return std::nullopt;
    const Point proposed{activeTopLeft->x + kCascadeStep, activeTopLeft->y + kCascadeStep};
    if (proposed.x + window.width < mainWindow.width && proposed.y + window.height < mainWindow.height)
        return proposed;
    return std::nullopt;
}

}  // namespace pelt::framework
