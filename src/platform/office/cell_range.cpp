/*
 * Converts between A1 text and row and column numbers, and rejects cells outside the sheet. The
 * naming functions check their numbers before making text. parseRange reads one or two corners
 * with readCell, which applies the same limits itself, and puts them in order, so its result
 * passes checkRange.
 */
#include "platform/office/cell_range.h"

#include <utility>

#include <fmt/format.h>

#include "platform/office/office_error.h"

namespace pelt::office {
namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads "[$]letters[$]digits" from `text` at `pos`; returns false when it is not there.
bool readCell(std::string_view text, std::size_t& pos, int& row, int& column) {
    if (pos < text.size() && text[pos] == '$') ++pos;
    long col = 0;
    const std::size_t lettersStart = pos;
    // Stops once the limit is passed, so a long run of letters cannot overflow `col`; the test
    // after the digits then rejects it.
    while (pos < text.size() && isLetter(text[pos]) && col <= kMaxColumn) {
        // Base 26 with digits 1 to 26 and no zero: "AB" gives 1 * 26 + 2 = 28. The low five bits
        // of an ASCII letter are its place in the alphabet in either case.
        col = col * 26 + (text[pos] & 0x1F);  // 'A'/'a' -> 1
        ++pos;
    }
    if (pos == lettersStart) return false;
    if (pos < text.size() && text[pos] == '$') ++pos;
    long r = 0;
    const std::size_t digitsStart = pos;
    while (pos < text.size() && isDigit(text[pos]) && r <= kMaxRow) r = r * 10 + (text[pos++] - '0');
    // Row 0, as in "A0", is refused here too. `row` and `column` are set only on success, though
    // `pos` may have moved.
    if (pos == digitsStart || col > kMaxColumn || r > kMaxRow || r < 1) return false;
    row = static_cast<int>(r);
    column = static_cast<int>(col);
    return true;
}

}  // namespace

void checkCell(int row, int column) {
    if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn)
        throw OfficeError(fmt::format("Клітинка (рядок {}, стовпець {}) поза межами аркуша", row, column));
}

void checkRange(const CellRange& range) {
    // Corners come first, since cellName in the message below would itself throw for a cell
    // outside the sheet.
    checkCell(range.firstRow, range.firstColumn);
    checkCell(range.lastRow, range.lastColumn);
    if (range.firstRow > range.lastRow || range.firstColumn > range.lastColumn)
        throw OfficeError(fmt::format("Неправильний діапазон {}:{}",
                                      cellName(range.firstRow, range.firstColumn),
                                      cellName(range.lastRow, range.lastColumn)));
}

std::string columnName(int column) {
    checkCell(1, column);
    std::string name;
    // Taking one off makes up for the missing zero digit: for 28, 27 % 26 = 1 gives "B", then 27 /
    // 26 = 1 gives "A". The last letter comes first, hence the insertion at the front.
    for (; column > 0; column = (column - 1) / 26) name.insert(name.begin(), char('A' + (column - 1) % 26));
    return name;
}

std::string cellName(int row, int column) {
    checkCell(row, column);
    return columnName(column) + std::to_string(row);
}

CellRange parseRange(std::string_view a1) {
    CellRange range;
    std::size_t pos = 0;
    bool ok = readCell(a1, pos, range.firstRow, range.firstColumn);
    range.lastRow = range.firstRow;
    range.lastColumn = range.firstColumn;
    if (ok && pos < a1.size() && a1[pos] == ':') {
        ++pos;
        ok = readCell(a1, pos, range.lastRow, range.lastColumn);
    }
    // Leftover text, as in "A1:B2x", is an error as well.
    if (!ok || pos != a1.size()) throw OfficeError(fmt::format("Неправильна адреса діапазону «{}»", a1));
    // Rows and columns are swapped separately, so "C2:A5" becomes A2:C5.
    if (range.firstRow > range.lastRow) std::swap(range.firstRow, range.lastRow);
    if (range.firstColumn > range.lastColumn) std::swap(range.firstColumn, range.lastColumn);
    return range;
}

}  // namespace pelt::office
