#pragma once
// Section I of a working-time report computed from the accounting product's timesheets (TABEL and
// ATABEL), work schedules (GRAF), staff tables (STABN, then BACKUP for those STABN lacks) and departments
// (SOTD), over 1 January of the report's year to its date. All six tables are read before the one write.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "framework/imports/payroll_tables.h"
#include "framework/imports/source_files.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::payroll::working_time {

// The cells of Section I the import fills, from the tables as read, for the report's date and group.
db::FieldValues timesheetCells(const framework::imports::PayrollTables& tables, text::Date ddate,
                               std::int64_t group);

// Reads the tables, computes and writes the cells into the record; nullopt when done, else the stop, the
// record unchanged.
std::optional<framework::imports::ImportStop> importTimesheets(db::Table& table, std::int64_t recno,
                                                               const std::filesystem::path& vuzIni);

// The same date one month later, the last day of that month when it is shorter.
text::Date oneMonthLater(text::Date date);
// The number a day's text begins with ("7.5", "8ч"); 0 for one that begins with none.
db::Decimal leadingAmount(std::string_view text);

}  // namespace pelt::reports::payroll::working_time
