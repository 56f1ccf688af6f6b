/*
 * Holds a sheet as sparse maps of cells, row layouts and column widths, together with its merges
 * and selection. The setters check position and content first and then store through one function
 * that creates the cell, so rejected input leaves the old value in place. A format is looked up in
 * the cell, then its row, then the default, and a new cell copies its row's format to keep that
 * order consistent.
 */
#include "platform/office/worksheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "platform/office/column_fit.h"
#include "platform/office/formula_value.h"
#include "platform/office/office_error.h"
#include "platform/office/r1c1.h"
#include "platform/office/utf8_text.h"

namespace pelt::office {
namespace {

constexpr std::size_t kMaxTextLength = 32767;
constexpr std::size_t kMaxFormulaLength = 8192;
constexpr std::uint64_t kMaxExactMantissa = 1'000'000'000'000'000;  // 10^15
constexpr double kMaxColumnWidth = 255;
constexpr double kMaxRowHeight = 409;

// Shared results for cells that are not stored, so the readers can return references without
// creating anything.
const CellValue kEmptyValue;
const Format kDefaultFormat;

// Significant digits beyond 15 would change when the spreadsheet stores the amount as a number.
bool fitsSpreadsheetNumber(const db::Decimal& amount) {
    const std::int64_t m = amount.mantissa();
    // Subtracting in unsigned arithmetic also gives the right size for the lowest int64 value,
    // which has no positive counterpart.
    std::uint64_t digits = m < 0 ? 0 - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
    while (digits != 0 && digits % 10 == 0) digits /= 10;
    // Trailing zeros are gone by now, so this allows up to 15 digits: 1234567890123450000 passes
    // as 123456789012345.
    return digits < kMaxExactMantissa;
}

}  // namespace

// An existing cell keeps its own format; only a newly created one takes over the row's.
Cell& Worksheet::cellAt(int row, int column) {
    checkCell(row, column);
    const auto [it, inserted] = cells_.try_emplace({row, column});
    if (inserted) {
        const auto r = rows_.find(row);
        if (r != rows_.end() && r->second.format) it->second.format = *r->second.format;
    }
    return it->second;
}

void Worksheet::setValue(int row, int column, CellValue value) {
    cellAt(row, column).value = std::move(value);
}

void Worksheet::setText(int row, int column, std::string_view text) {
    // Checked here as well as in cellAt, so a bad position is reported before a bad text and the
    // message names a valid cell.
    checkCell(row, column);
    std::string valid = sanitizedUtf8(text);
    if (characterCount(valid) > kMaxTextLength)
        throw OfficeError(
            fmt::format("Текст для клітинки {} довший за {} знаків", cellName(row, column), kMaxTextLength));
    setValue(row, column, std::move(valid));
}

void Worksheet::setNumber(int row, int column, double value) {
    checkCell(row, column);
    if (!std::isfinite(value))
        throw OfficeError(
            fmt::format("У клітинку {} можна записати лише скінченне число", cellName(row, column)));
    setValue(row, column, value);
}

void Worksheet::setAmount(int row, int column, const db::Decimal& amount) {
    checkCell(row, column);
    if (!fitsSpreadsheetNumber(amount))
        throw OfficeError(
            fmt::format("Сума {} у клітинці {} має більше 15 значущих цифр і не може бути точно "
                        "записана в таблицю",
                        amount.toString(), cellName(row, column)));
    setValue(row, column, amount);
}

void Worksheet::setDate(int row, int column, std::chrono::year_month_day date) {
    checkCell(row, column);
    // ok() turns down days that do not exist, such as 30 February.
    if (!date.ok() || date.year() < std::chrono::year(1900) || date.year() > std::chrono::year(9999))
        throw OfficeError(fmt::format("Неправильна дата для клітинки {}", cellName(row, column)));
    setValue(row, column, date);
}

void Worksheet::setFormula(int row, int column, std::string_view a1) {
    checkCell(row, column);
    std::string valid = sanitizedUtf8(a1);
    // A lone "=" is refused too. The length is measured in characters, after malformed bytes have
    // been replaced.
    if (!valid.starts_with('=') || valid.size() == 1 || characterCount(valid) > kMaxFormulaLength)
        throw OfficeError(
            fmt::format("Формула для клітинки {} має починатися з «=» і бути не довшою за {} знаків",
                        cellName(row, column), kMaxFormulaLength));
    checkFormula(valid, row, column);
    setValue(row, column, Formula{std::move(valid)});
}

void Worksheet::setFormulaR1C1(int row, int column, std::string_view r1c1) {
    setFormula(row, column, r1c1ToA1(r1c1, row, column));
}

// Visits stored cells only and empties their values; the cells and their formats remain.
void Worksheet::clearContents(const CellRange& range) {
    checkRange(range);
    for (auto& [key, cell] : cells_)
        if (range.contains(key.first, key.second)) cell.value = std::monostate{};
}

const CellValue& Worksheet::value(int row, int column) const {
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? kEmptyValue : it->second.value;
}

const Format& Worksheet::format(int row, int column) const {
    if (const auto it = cells_.find({row, column}); it != cells_.end()) return it->second.format;
    if (const auto r = rows_.find(row); r != rows_.end() && r->second.format) return *r->second.format;
    return kDefaultFormat;
}

void Worksheet::setFormat(const CellRange& range, const Format& format) {
    updateFormat(range, [&format](Format& f) { f = format; });
}

// Creates each missing cell in the range, so formatting a large empty range stores all its cells.
// A new cell has its row's format before `change` sees it.
void Worksheet::updateFormat(const CellRange& range, const std::function<void(Format&)>& change) {
    checkRange(range);
    for (int r = range.firstRow; r <= range.lastRow; ++r)
        for (int c = range.firstColumn; c <= range.lastColumn; ++c) change(cellAt(r, c).format);
}

// Stored cells hold their own copy of the format, so the change is applied to the row and to each
// of them. Cells created later pick it up in cellAt.
void Worksheet::updateRowFormat(int row, const std::function<void(Format&)>& change) {
    checkCell(row, 1);
    RowLayout& layout = rows_[row];
    if (!layout.format) layout.format.emplace();
    change(*layout.format);
    // The map is ordered by row and then column, so the row's cells lie together from here on.
    for (auto it = cells_.lower_bound({row, 1}); it != cells_.end() && it->first.first == row; ++it)
        change(it->second.format);
}

void Worksheet::merge(const CellRange& range) {
    checkRange(range);
    // A single cell is no merge, and the call leaves existing merges alone.
    if (range.rows() == 1 && range.columns() == 1) return;
    // Older merges that overlap are dropped whole, so no two in the list share a cell.
    std::erase_if(merges_, [&range](const CellRange& m) { return m.overlaps(range); });
    // Only the top left cell keeps its value; the others keep just their formats.
    for (auto& [key, cell] : cells_)
        if (range.contains(key.first, key.second) && key != std::pair{range.firstRow, range.firstColumn})
            cell.value = std::monostate{};
    merges_.push_back(range);
}

void Worksheet::setColumnWidth(int firstColumn, int lastColumn, double width) {
    checkRange({1, firstColumn, 1, lastColumn});
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(width >= 0 && width <= kMaxColumnWidth))
        throw OfficeError(fmt::format("Ширина стовпця має бути від 0 до {}", kMaxColumnWidth));
    for (int c = firstColumn; c <= lastColumn; ++c) columnWidths_[c] = width;
}

void Worksheet::setRowHeight(int row, double points) {
    checkCell(row, 1);
    if (!(points >= 0 && points <= kMaxRowHeight))
        throw OfficeError(fmt::format("Висота рядка має бути від 0 до {} пунктів", kMaxRowHeight));
    // This may create a row layout without a format, which is why the format lookups test for one.
    rows_[row].height = points;
}

void Worksheet::autoFitColumns(int firstColumn, int lastColumn) {
    checkRange({1, firstColumn, 1, lastColumn});
    const std::map<int, double> fitted = fittedColumnWidths(*this, firstColumn, lastColumn);
    // Fitted widths are capped at 255, the limit setColumnWidth enforces by throwing.
    for (const auto& [column, width] : fitted) columnWidths_[column] = std::min(width, kMaxColumnWidth);
}

// An empty result means no width was set, which differs from a stored width of 0.
std::optional<double> Worksheet::columnWidth(int column) const {
    const auto it = columnWidths_.find(column);
    return it == columnWidths_.end() ? std::nullopt : std::optional(it->second);
}

void Worksheet::select(int row, int column) {
    checkCell(row, column);
    selection_ = {row, column};
}

}  // namespace pelt::office
