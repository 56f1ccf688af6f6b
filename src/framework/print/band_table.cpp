/*
 * Turns a table's typed cells into the text a print shows. prepareBandTable finds the field of
 * each band column by name, rewrites its numbers and dates in place and marks the field as Text;
 * then it adds a style cell to each row, unless the table already has the style field. It works on
 * its own by-value table and hands that back.
 */
#include "framework/print/band_table.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>

#include "framework/print/table_band.h"
#include "lotrix/engine/format/format_value.h"
#include "platform/text/case_fold.h"
#include "platform/text/codepage.h"

namespace pelt::print {

namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

// The first field that matches, ignoring case, wins.
std::size_t fieldIndex(const PrintTable& table, std::string_view name) {
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        if (text::equalsIgnoreCase(table.fields[i].name, name)) return i;
    throw std::invalid_argument("У таблиці друку «" + table.name + "» немає поля «" + std::string(name) +
                                "»");
}

// An amount's -1 is the cross mark where the band has them; a code prints as the grid shows it; other
// numbers print as they are.
std::string numberText(const MemoryValue& value, const PrintColumn& column, bool crossMarks) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    const bool code = !isAmountColumn(column);
    const bool amount = crossMarks && !code;
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        if ((amount && *integer == -1) || (code && column.shownAsX && column.shownAsX(*integer))) return "X";
        return lotrix::FormatValue('N', *integer, column.format);
    }
    double number = 0.0;
    if (const auto* decimal = std::get_if<db::Decimal>(&value)) {
        if (code) {  // with its own decimals: KEKV 2110, row 10
            // Comparing with the value at no decimals tells whole codes from others: 2110.00
            // equals 2110, so shownAsX is asked about 2110, while 10.5 differs and goes straight
            // to toString. The column's format plays no part for decimal codes.
            const db::Decimal whole = decimal->rescaled(0);
            if (whole == *decimal && column.shownAsX && column.shownAsX(whole.mantissa())) return "X";
            return decimal->toString();
        }
        number = decimal->toDouble();
    }
    if (const auto* floating = std::get_if<double>(&value)) number = *floating;
    // In a band without cross marks -1 is an ordinary amount and goes through the format below.
    if (amount && number == -1.0) return "X";
    return lotrix::FormatValue('F', number, column.format);
}

// A date as the generator prints it; no date prints nothing.
std::string dateText(const MemoryValue& value, const PrintColumn& column) {
    const auto* date = std::get_if<std::chrono::year_month_day>(&value);
    if (date == nullptr) return {};
    // The date goes to the formatter as eight digits, 5 March 2026 as 20260305, and the result is
    // converted from code page 1251.
    const std::string stored =
        fmt::format("{:04}{:02}{:02}", static_cast<int>(date->year()), static_cast<unsigned>(date->month()),
                    static_cast<unsigned>(date->day()));
    return text::fromCp1251(lotrix::FormatValue('D', std::string_view(stored), column.format));
}

// A cell that holds no bool counts as not bold.
std::string rowStyle(const MemoryValue& bold) {
    const auto* on = std::get_if<bool>(&bold);
    return on && *on ? "font-weight:bold" : "";
}

}  // namespace

PrintTable prepareBandTable(PrintTable table, const TableBand& band) {
    for (const PrintColumn& column : band.columns) {
        // Looked up before the type is tested, so a column without a field throws even where
        // nothing would need formatting.
        const std::size_t index = fieldIndex(table, column.name);
        lotrix::MemoryField& field = table.fields[index];
        const bool date = field.type == MemoryType::Date;
        if (!date && field.type != MemoryType::Integer && field.type != MemoryType::Number) continue;
        // A second column over the same field now fails the type test above, so its cells keep the
        // first column's format and are not formatted twice.
        field.type = MemoryType::Text;
        for (auto& row : table.rows)
            if (index < row.size())
                row[index] =
                    date ? dateText(row[index], column) : numberText(row[index], column, band.crossMarks);
    }
    const bool hasStyle = std::any_of(table.fields.begin(), table.fields.end(), [](const auto& field) {
        return text::equalsIgnoreCase(field.name, kRowStyleField);
    });
    // A table that brings its own row styles keeps them; the band's bold field is then not even
    // looked up.
    if (hasStyle) return table;
    // Stays unset when the band names no bold field, and each row then gets an empty style.
    std::optional<std::size_t> bold;
    if (!band.boldField.empty()) {
        bold = fieldIndex(table, band.boldField);
        if (table.fields[*bold].type != MemoryType::Logical)
            throw std::invalid_argument("Поле «" + band.boldField + "» таблиці друку «" + table.name +
                                        "» має бути логічним");
    }
    table.fields.push_back({std::string(kRowStyleField), MemoryType::Text});
    for (auto& row : table.rows)
        row.emplace_back(bold && *bold < row.size() ? rowStyle(row[*bold]) : std::string());
    return table;
}

}  // namespace pelt::print
