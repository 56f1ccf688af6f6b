/*
 * Estimates column widths by counting the characters cells would show, without measuring glyphs.
 * fittedColumnWidths first finds the longest number of each row, then goes over the cells again,
 * turns their counts into widths through widthOf and keeps the largest per column. A column with
 * nothing to measure is absent from the result.
 */
#include "platform/office/column_fit.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "platform/office/utf8_text.h"
#include "platform/office/worksheet.h"

namespace pelt::office {
namespace {

constexpr double kDefaultFontSize = 11;
constexpr double kBoldFactor = 1.1;
constexpr double kPadding = 1.0;
constexpr std::size_t kGeneralDigits = 11;  // the most a General number shows in a normal column
constexpr std::size_t kDateLength = 10;

// How a number format lays out a number: the first section's decimals and digit grouping.
struct NumberLayout {
    bool general = true;
    int decimals = 0;
    bool grouped = false;
};

NumberLayout layoutOf(const std::string& code) {
    const std::string file = fileNumberFormat(code);
    // Only the first section counts, so a negative number is measured by the layout for positive
    // ones.
    const std::string section = file.substr(0, file.find(';'));
    NumberLayout layout;
    if (section.empty() || section == "General" || section == "@") return layout;
    layout.general = false;
    const std::size_t point = section.find('.');
    // A comma counts as grouping only before the decimal point; the section "#,##0.00" gives
    // grouping and two decimals.
    layout.grouped = section.substr(0, point).find(',') != std::string::npos;
    if (point != std::string::npos)
        for (std::size_t i = point + 1; i < section.size() && (section[i] == '0' || section[i] == '#'); ++i)
            ++layout.decimals;
    return layout;
}

std::size_t withGrouping(const std::string& digits, bool grouped) {
    if (!grouped) return digits.size();
    const std::size_t start = digits.starts_with('-') ? 1 : 0;
    // For "-1234567.50" the point is at 8 and the sign takes 1, so `whole` is 7; (7 - 1) / 3 = 2
    // separators on top of 11 characters give 13. Without a point, min falls back to the text's
    // length.
    const std::size_t whole = std::min(digits.find('.'), digits.size()) - start;
    return digits.size() + (whole > 0 ? (whole - 1) / 3 : 0);
}

std::size_t longestLine(std::string_view text) {
    std::size_t longest = 0;
    // With `<=` empty text gets one pass and gives 0.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        longest = std::max(longest, characterCount(text.substr(start, end - start)));
        start = end + 1;
    }
    return longest;
}

// Characters the cell shows; formulas give 0 here and are counted from their row.
std::size_t shownLength(const Cell& cell) {
    const NumberLayout layout = layoutOf(cell.format.numberFormat);
    if (const auto* text = std::get_if<std::string>(&cell.value)) return longestLine(*text);
    if (const auto* number = std::get_if<double>(&cell.value)) {
        // Capped because a double can print far longer: 0.1 + 0.2 comes out as
        // 0.30000000000000004.
        if (layout.general) return std::min(fmt::format("{}", *number).size(), kGeneralDigits);
        // 1234.5 with two decimals and grouping becomes "1234.50", 7 characters, and counts as 8.
        return withGrouping(fmt::format("{:.{}f}", *number, layout.decimals), layout.grouped);
    }
    if (const auto* amount = std::get_if<db::Decimal>(&cell.value)) {
        if (layout.general) return amount->toString().size();
        return withGrouping(amount->toString(layout.decimals), layout.grouped);
    }
    if (std::holds_alternative<std::chrono::year_month_day>(cell.value)) return kDateLength;
    return 0;
}

double widthOf(std::size_t characters, const Format& format) {
    const double size = format.fontSize > 0 ? format.fontSize : kDefaultFontSize;
    // Ten bold characters at size 22 give 10 * 22 / 11 * 1.1 + 1 = 23.
    return static_cast<double>(characters) * size / kDefaultFontSize * (format.bold ? kBoldFactor : 1.0) +
           kPadding;
}

}  // namespace

std::map<int, double> fittedColumnWidths(const Worksheet& sheet, int firstColumn, int lastColumn) {
    // Content merged over several columns says nothing about the width of one, so such cells are
    // passed over. Cells merged only downwards still count.
    const auto mergedAcross = [&sheet](int row, int column) {
        return std::any_of(sheet.merges().begin(), sheet.merges().end(),
                           [&](const CellRange& m) { return m.columns() > 1 && m.contains(row, column); });
    };
    // Covers the whole row, including columns outside the asked range and merged cells, since a
    // formula may add up any of them.
    std::map<int, std::size_t> widestNumberInRow;
    for (const auto& [key, cell] : sheet.cells())
        if (std::holds_alternative<double>(cell.value) || std::holds_alternative<db::Decimal>(cell.value))
            widestNumberInRow[key.first] = std::max(widestNumberInRow[key.first], shownLength(cell));

    std::map<int, double> widths;
    for (const auto& [key, cell] : sheet.cells()) {
        const auto [row, column] = key;
        if (column < firstColumn || column > lastColumn || mergedAcross(row, column)) continue;
        std::size_t characters = shownLength(cell);
        // A formula cell holds no result to measure, so it is taken as one character longer than
        // its row's longest number: beside "1250.00" it counts as 8. In a row without numbers the
        // lookup gives 0 and the formula counts as 1.
        if (std::holds_alternative<Formula>(cell.value)) characters = widestNumberInRow[row] + 1;
        // Empty cells and empty texts end here, so they do not add a column holding padding alone.
        if (characters == 0) continue;
        const double width = widthOf(characters, cell.format);
        auto [it, inserted] = widths.try_emplace(column, width);
        if (!inserted) it->second = std::max(it->second, width);
    }
    return widths;
}

}  // namespace pelt::office
