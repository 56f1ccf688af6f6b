#pragma once
// Two report databases of one organisation on two computers, built with every report table.
#include <filesystem>
#include <memory>
#include <string>

#include "app/tables/all_report_tables.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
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

}  // namespace pelt::exchange::transfer::test_support
