#pragma once
// Cell addresses of a sheet. Rows and columns count from 1, as in Cells(row, col).
#include <string>
#include <string_view>

namespace pelt::office {

inline constexpr int kMaxRow = 1048576;
inline constexpr int kMaxColumn = 16384;

// Rectangle of cells, both corners included.
struct CellRange {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    static CellRange cell(int row, int column) { return {row, column, row, column}; }
    int rows() const { return lastRow - firstRow + 1; }
    int columns() const { return lastColumn - firstColumn + 1; }
    bool contains(int row, int column) const {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    bool overlaps(const CellRange& other) const {
        return firstRow <= other.lastRow && other.firstRow <= lastRow && firstColumn <= other.lastColumn &&
               other.firstColumn <= lastColumn;
    }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// Throws OfficeError when the cell lies outside the sheet.
void checkCell(int row, int column);
// Throws OfficeError when a corner lies outside the sheet or the corners are reversed.
void checkRange(const CellRange& range);

// 1 -> "A", 28 -> "AB", 16384 -> "XFD".
std::string columnName(int column);
// (4, 2) -> "B4".
std::string cellName(int row, int column);
// "B4:C5" or a single cell "A1"; letters in either case, "$" marks allowed, corners in any order.
// Throws OfficeError.
CellRange parseRange(std::string_view a1);

}  // namespace pelt::office
