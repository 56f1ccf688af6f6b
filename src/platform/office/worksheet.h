#pragma once
// One sheet of a workbook: cell values and their look, merged ranges, column widths, row heights and
// print settings. Rows and columns count from 1. Writing a value keeps the cell's format and changing
// a format keeps its value, as in the spreadsheet itself; nothing reaches the file before
// Workbook::save().
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/office/cell_range.h"
#include "platform/office/cell_value.h"
#include "platform/office/format.h"
#include "platform/office/page_setup.h"

namespace pelt::office {

struct Cell {
    CellValue value;
    Format format;
};

struct RowLayout {
    std::optional<double> height;  // points
    std::optional<Format> format;  // the whole row's format, taken by cells created in it later
};

class Worksheet {
public:
    // `name` must already be a valid sheet name (see sheet_name.h); Workbook::addSheet sees to that.
    explicit Worksheet(std::string name) : name_(std::move(name)) {}
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    const std::string& name() const { return name_; }

    // Every setter throws OfficeError for a cell outside the sheet and for a value the spreadsheet
    // cannot hold; the sheet is then unchanged.
    void setText(int row, int column, std::string_view text);  // up to 32767 characters
    void setNumber(int row, int column, double value);         // finite
    // Written as a number, shown with the amount's decimals unless the cell has a number format of its
    // own; at most 15 significant digits, the precision of a spreadsheet number.
    void setAmount(int row, int column, const db::Decimal& amount);
    void setDate(int row, int column, std::chrono::year_month_day date);  // 1900 to 9999
    // Formulas start with "=" and take what formula_value.h lists; the file stores each with the value
    // it computes, and the spreadsheet computes them again when it opens the file.
    void setFormula(int row, int column, std::string_view a1);        // "=SUM(E5:F5)"
    void setFormulaR1C1(int row, int column, std::string_view r1c1);  // "=SUM(RC[1]:RC[2])"
    // Empties the values of the range; formats stay.
    void clearContents(const CellRange& range);
    // The value of a cell; std::monostate when it is empty.
    const CellValue& value(int row, int column) const;

    // The format of a cell: its own, else its row's, else the default one.
    const Format& format(int row, int column) const;
    void setFormat(const CellRange& range, const Format& format);
    // Changes the format of every cell of the range, e.g. [](Format& f) { f.bold = true; }.
    void updateFormat(const CellRange& range, const std::function<void(Format&)>& change);
    // The same for a whole row: the row's own format and every cell already in it.
    void updateRowFormat(int row, const std::function<void(Format&)>& change);

    // Merges the range; only the top-left value stays, as in the spreadsheet. Merged ranges that
    // overlap it are undone first. A single cell is left as it is.
    void merge(const CellRange& range);

    void setColumnWidth(int firstColumn, int lastColumn, double width);  // characters, 0 to 255
    void setRowHeight(int row, double points);                           // 0 to 409
    // Widens or narrows each column of the span to its widest content; columns without content keep
    // their width. Cells merged across columns do not count.
    void autoFitColumns(int firstColumn, int lastColumn);
    std::optional<double> columnWidth(int column) const;

    PageSetup& pageSetup() { return pageSetup_; }
    const PageSetup& pageSetup() const { return pageSetup_; }
    // The active cell when the file is opened.
    void select(int row, int column);

    // What the file writer reads. Cells are keyed and ordered by (row, column).
    const std::map<std::pair<int, int>, Cell>& cells() const { return cells_; }
    const std::vector<CellRange>& merges() const { return merges_; }
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::map<int, RowLayout>& rows() const { return rows_; }
    const std::optional<std::pair<int, int>>& selection() const { return selection_; }

private:
    Cell& cellAt(int row, int column);
    void setValue(int row, int column, CellValue value);

    std::string name_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::vector<CellRange> merges_;
    std::map<int, double> columnWidths_;
    std::map<int, RowLayout> rows_;
    PageSetup pageSetup_;
    std::optional<std::pair<int, int>> selection_;
};

}  // namespace pelt::office
