/*
 * Fits width and height separately, the area winning over the least size: wanted 300, least 400
 * and area 350 give 350.
 */
#include "app/window_fit.h"

#include <algorithm>

namespace pelt::app {

Size openingSize(Size wanted, Size least, Size area) {
    return {std::min(std::max(wanted.width, least.width), area.width),
            std::min(std::max(wanted.height, least.height), area.height)};
}

}  // namespace pelt::app
