/*
 * Turns the rows of a transfer table into changes of a receiving table. TransferRows only points
 * at the fields and rows of a dbf::Table, so that table must outlive it unchanged. A take passes
 * what distinctValues finds to markSlice and appends afterwards; the reverse order would also mark
 * the new rows, which carry the same ncomp and dates.
 */
#include "exchange/transfer/taken_slice.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/db/table.h"
#include "platform/dbf/table_bridge.h"
#include "platform/text/trim.h"

namespace pelt::exchange::transfer {

std::string textOf(const dbf::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return std::string(text::trimBlanks(*text));
    return {};
}

TransferRows allRows(const dbf::Table& table) {
    TransferRows out{&table.fields, {}};
    out.rows.reserve(table.rows.size());
    for (const dbf::Row& row : table.rows) out.rows.push_back(&row);
    return out;
}

std::vector<db::Value> distinctValues(const TransferRows& rows, std::string_view field) {
    std::vector<db::Value> values;
    const auto at = dbf::fieldPosition(*rows.fields, field);
    if (!at) return values;
    for (const dbf::Row* row : rows.rows) {
        // Converted before the comparison, so that values the receiving table stores alike count
        // once.
        db::Value value = dbf::fromFreeValue(row->values[*at]);
        if (std::ranges::find(values, value) == values.end()) values.push_back(std::move(value));
    }
    return values;
}

void markSlice(db::Table& table, const db::Decimal& computer,
               const std::vector<std::pair<std::string, std::vector<db::Value>>>& fields) {
    db::Query query{.where = "ncomp = :ncomp", .params = {{"ncomp", computer}}};
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const auto& [field, values] = fields[f];
        // Leaving the condition out instead would widen the slice to every row of the computer.
        if (values.empty()) return;
        query.where += fmt::format(" AND {} IN (", field);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Field 0 with two values gives "AND datvz IN (:v0_0, :v0_1)"; numbering by field and
            // value keeps the parameter names unique.
            query.where += fmt::format("{}:v{}_{}", i ? ", " : "", f, i);
            query.params.push_back({fmt::format("v{}_{}", f, i), values[i], field});
        }
        query.where += ")";
    }
    table.markDeleted(query);
}

int appendHeadersAndLines(db::Table& headers, db::Table& lines, const TransferRows& head,
                          const TransferRows& body, const db::Decimal& computer) {
    const dbf::FieldMatch headMatch(*head.fields, headers.decl());
    const dbf::FieldMatch bodyMatch(*body.fields, lines.decl());
    const auto headKey = dbf::fieldPosition(*head.fields, "pkey");
    const auto bodyKey = dbf::fieldPosition(*body.fields, "pkey");
    int added = 0;
    for (const dbf::Row* row : head.rows) {
        const std::string key = headers.newKey();
        db::Record record = headMatch.recordOf(headers, *row);
        // Set after recordOf, so the new key and the computer replace whatever the file brought in
        // these fields.
        record["pkey"] = key;
        record["ncomp"] = computer;
        headers.insert(record);
        ++added;
        // Without pkey on both sides no line can be matched, yet the headers are still appended.
        if (!headKey || !bodyKey) continue;
        const std::string oldKey = textOf(row->values[*headKey]);
        for (const dbf::Row* line : body.rows) {
            // Lines that match no header are neither appended nor counted.
            if (textOf(line->values[*bodyKey]) != oldKey) continue;
            db::Record lineRecord = bodyMatch.recordOf(lines, *line);
            lineRecord["pkey"] = key;
            lineRecord["ncomp"] = computer;
            lines.insert(lineRecord);
            ++added;
        }
    }
    return added;
}

}  // namespace pelt::exchange::transfer
