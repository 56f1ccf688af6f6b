#pragma once
// The stored columns of the tables of a connection's main file, kept while the file's schema stays as it
// was: for tables whose structure every operation reads, such as the system tables. What is kept is used
// only while the file's schema version (which every change of its schema, by any connection, raises) is
// the one it was read at, and is forgotten when the connection closes.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/db/stored_structure.h"

struct sqlite3;

namespace pelt::db {

class Container;

// storedColumns of `table` in the main file of `container`, read again only when the schema changed since
// they were read last. Columns read inside a transaction, which may yet be rolled back, are not kept.
std::shared_ptr<const std::vector<StoredColumn>> knownColumns(const Container& container,
                                                              std::string_view table);

// Forgets what knownColumns kept for the connection, which is closing.
void forgetKnownColumns(const sqlite3* db) noexcept;

}  // namespace pelt::db
