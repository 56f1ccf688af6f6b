#pragma once
// Many rows written into one table several to an INSERT statement, which shares the statement's own
// work among them.
#include <span>

#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::db {

// Inserts `rows` into `table` in their order as Table::insert does; a row the table refuses fails as
// Table::insert fails it, the rows before it inserted.
void insertRows(Table& table, std::span<const Record> rows);

}  // namespace pelt::db
