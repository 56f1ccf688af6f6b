#pragma once
// The cells of a grid view as its user sees them: the text, the shade and whether typing is taken.
#include <QColor>
#include <QTableView>

namespace pelt::test {

inline QModelIndex cellAt(const QTableView& grid, int row, int column) {
    return grid.model()->index(row, column);
}
inline QString cellText(const QTableView& grid, int row, int column) {
    return cellAt(grid, row, column).data().toString();
}
inline QColor cellShade(const QTableView& grid, int row, int column) {
    return cellAt(grid, row, column).data(Qt::BackgroundRole).value<QColor>();
}
inline bool cellTakesTyping(const QTableView& grid, int row, int column) {
    return grid.model()->flags(cellAt(grid, row, column)).testFlag(Qt::ItemIsEditable);
}

}  // namespace pelt::test
