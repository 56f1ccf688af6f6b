#include "framework/base/window_placement.h"

#include <algorithm>

namespace pelt::framework {

std::optional<Point> cascadePosition(std::optional<Point> activeTopLeft, Size window, Size mainWindow,
                                     bool centred) {
    if (centred || !activeTopLeft) return std::nullopt;
    const Point proposed{activeTopLeft->x + kCascadeStep, activeTopLeft->y + kCascadeStep};
    if (proposed.x + window.width < mainWindow.width && proposed.y + window.height < mainWindow.height)
        return proposed;
    return std::nullopt;
}

Point keepInside(Point topLeft, Size window, const Rect& area) {
    const auto axis = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {axis(topLeft.x, window.width, area.left, area.width),
            axis(topLeft.y, window.height, area.top, area.height)};
}

Point centredOver(const Rect& over, Size window, const Rect& area) {
    return keepInside(
        {over.left + (over.width - window.width) / 2, over.top + (over.height - window.height) / 2}, window,
        area);
}

}  // namespace pelt::framework
