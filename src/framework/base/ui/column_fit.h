#pragma once
// A grid column's width fitted to its values as its delegate sizes them (what resizeColumnToContents
// gives over every row), without laying out every cell: each cell's width is bounded from the
// characters of its value, and only the cells whose bound passes the widest measured so far are
// measured. The model must show no cell longer than cellText shows its field's value.
#include <QTableView>
#include <vector>

#include "framework/base/ui/row_grid_model.h"

namespace pelt::framework {

// The widths the values of the columns need, each at least its floor and, beyond it, at most `widest`.
std::vector<int> fittedColumnWidths(const QTableView& grid, const RowGridModel& model,
                                    const std::vector<int>& floors, int widest);

}  // namespace pelt::framework
