#include "app/window_fit.h"

#include <algorithm>

namespace pelt::app {

Size openingSize(Size wanted, Size least, Size area) {
    return {std::min(std::max(wanted.width, least.width), area.width),
            std::min(std::max(wanted.height, least.height), area.height)};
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

}  // namespace pelt::app
