#pragma once
// The reference-book windows' grid: the rows a window shows (marked rows too, when it shows them),
// columns computed or locked as the window's state asks.
#include "framework/base/ui/row_grid_model.h"

namespace pelt::schema::books::ui {

using BookColumn = framework::GridColumnDecl;
using BookGridModel = framework::RowGridModel;

}  // namespace pelt::schema::books::ui
