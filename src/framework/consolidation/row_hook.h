#pragma once
// The report form's do_uorg_sum_repl, prepared for the records of one target and one source table so
// that its column positions are found once, not per row; and, for rows that point to a book of their
// own database, the keying of each table's rows by that book.
#include <functional>
#include <optional>
#include <string>

#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

// Combines `source` into `target` when they are the same report row (op 0 adds, any other value
// subtracts) and answers true; otherwise answers false and changes nothing.
using RowMerge = std::function<bool(db::Record& target, const db::Record& source, int op)>;

// Prepares the merge for records of these two layouts; called once for each table read.
using RowHook = std::function<RowMerge(const db::Layout& target, const db::Layout& source)>;

// A row's key, where the rows of each database are keyed by a book of that database; nullopt: the
// row takes no part.
using RowKeyOf = std::function<std::optional<std::string>(const db::Record& row)>;

// Prepares the keying of the rows of `table`, whose container and schema hold the book its rows point
// to, placed into the report `into` (`table` itself for the report's own rows); called once for the
// report placed into and once for each table read. It replaces the carry-up's key fields.
using KeyHook = std::function<RowKeyOf(const db::Table& table, const db::Table& into)>;

}  // namespace pelt::framework::consolidation
