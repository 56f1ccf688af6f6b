#pragma once
// The add and delete buttons of the quick reference-book window, over the rows a table shows.
#include <cstdint>
#include <optional>

#include "platform/db/table.h"

namespace pelt::framework {

// Appends a row whose only set field is `npkey`, a new unique name ("_" and nine letters or digits).
// Gives its record number; DbError when the table has no such field.
std::int64_t sprFastAdd(db::Table& table);

// Marks the row `current` deleted without asking and gives the row that becomes current: the next
// shown row, else the last shown one (the deleted row itself when `shown` includes marked rows);
// nullopt when nothing is shown. `current` nullopt (an empty table) changes nothing.
std::optional<std::int64_t> sprFastDelete(db::Table& table, const db::Query& shown,
                                          std::optional<std::int64_t> current);

}  // namespace pelt::framework
