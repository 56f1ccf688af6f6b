#pragma once
// Two report databases of one organisation on two computers, built with every report table.
#include <filesystem>
#include <memory>
#include <string>

#include "app/tables/all_report_tables.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/dbf/table_bridge.h"
#include "platform/dbf/writer.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace pelt::exchange::transfer::test_support {

inline std::unique_ptr<db::Container> reportDatabase(const std::filesystem::path& folder) {
    app::registerAllReportTables();
    schema::db_regeneration(folder);
    return std::make_unique<db::Container>(folder / "kazna.db");
}

inline db::DateText day(std::string text) { return db::DateText{std::move(text)}; }

// Live rows of a table matching a condition.
inline std::int64_t live(db::Container& db, const std::string& table, std::string where = {},
                         std::vector<db::Param> params = {}) {
    return db::Table::stored(db, table).count({.where = std::move(where), .params = std::move(params)});
}

// Rewrites a transfer table with `field` `width` digits wide and `value` in the row at `index`.
inline void widenField(const std::filesystem::path& file, std::string_view field, int width,
                       std::size_t index, db::Decimal value) {
    auto table = dbf::readFreeTable(file);
    const auto at = *dbf::fieldPosition(table.fields, field);
    table.fields[at].width = width;
    table.rows.at(index).values[at] = value;
    dbf::Writer out(file, table.fields, dbf::WriteOptions(text::CodePage::Cp1251));
    for (const auto& row : table.rows) out.append(row.values);
    out.finish();
}

}  // namespace pelt::exchange::transfer::test_support
