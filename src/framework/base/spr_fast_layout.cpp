/*
 * Fits the grid to the resized window, with equal side margins, and moves the button strip along.
 */
#include "framework/base/spr_fast_layout.h"

#include <algorithm>

namespace pelt::framework {

SprFastLayout layoutSprFast(Size form, Rect grid, Point buttons, int columnCount) {
    // Taken from the old places, so the strip keeps its distance from the grid's right edge.
    const int offset = grid.right() - buttons.x;
    SprFastLayout out;
    out.form = {std::max(form.width, kSprFastMinSize.width), std::max(form.height, kSprFastMinSize.height)};
    out.grid = {grid.left, grid.top, out.form.width - 2 * grid.left, out.form.height - grid.top - 47};
    out.buttons = {out.grid.right() - offset, out.grid.top + out.grid.height + 12};
    if (columnCount == 1) out.singleColumnWidth = out.grid.width - 40;
    return out;
}

}  // namespace pelt::framework
