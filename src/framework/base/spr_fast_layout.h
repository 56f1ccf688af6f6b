#pragma once
// Resizing of the quick reference-book window: a grid that fills the window and the button strip
// kept under its right edge.
#include <optional>

#include "framework/base/geometry.h"

namespace pelt::framework {

inline constexpr Size kSprFastMinSize{347, 259};

struct SprFastLayout {
    Size form;
    Rect grid;
    Point buttons;
    // The width of a grid's only column; nullopt when the grid has more columns (they keep theirs).
    std::optional<int> singleColumnWidth;
};

// `grid` and `buttons` are the places before the resize, `form` the new size of the window.
SprFastLayout layoutSprFast(Size form, Rect grid, Point buttons, int columnCount);

}  // namespace pelt::framework
