#include "framework/print/band_table.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <variant>

#include "framework/print/table_band.h"
#include "lotrix/engine/format/format_value.h"
#include "platform/text/case_fold.h"

namespace pelt::print {

namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

std::size_t fieldIndex(const PrintTable& table, std::string_view name) {
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        if (text::equalsIgnoreCase(table.fields[i].name, name)) return i;
    throw std::invalid_argument("У таблиці друку «" + table.name + "» немає поля «" + std::string(name) +
                                "»");
}

std::string numberText(const MemoryValue& value, const std::string& format) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        if (*integer == -1) return "X";
        return lotrix::FormatValue('N', *integer, format);
    }
    double number = 0.0;
    if (const auto* decimal = std::get_if<db::Decimal>(&value)) number = decimal->toDouble();
    if (const auto* floating = std::get_if<double>(&value)) number = *floating;
    if (number == -1.0) return "X";
    return lotrix::FormatValue('F', number, format);
}

std::string rowStyle(const MemoryValue& bold) {
    const auto* on = std::get_if<bool>(&bold);
    return on && *on ? "font-weight:bold" : "";
}

}  // namespace

PrintTable prepareBandTable(PrintTable table, const TableBand& band) {
    for (const PrintColumn& column : band.columns) {
        const std::size_t index = fieldIndex(table, column.name);
        lotrix::MemoryField& field = table.fields[index];
        if (field.type != MemoryType::Integer && field.type != MemoryType::Number) continue;
        field.type = MemoryType::Text;
        for (auto& row : table.rows)
            if (index < row.size()) row[index] = numberText(row[index], column.format);
    }
    const bool hasStyle = std::any_of(table.fields.begin(), table.fields.end(), [](const auto& field) {
        return text::equalsIgnoreCase(field.name, kRowStyleField);
    });
    if (hasStyle) return table;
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
