/*
 * Caches the column lists of main-file tables per connection, behind one mutex shared by all
 * connections. A lookup first asks SQLite for the schema version; a kept list is returned if its
 * version matches, otherwise the structure is read with the mutex released and stored under the
 * version seen before the read. Lists are handed out as shared pointers to const, so a caller's
 * list outlives its replacement or removal here.
 */
#include "platform/db/known_columns.h"

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/db/container.h"
#include "platform/db/names.h"
#include "platform/db/statement.h"

namespace pelt::db {
namespace {

using Columns = std::shared_ptr<const std::vector<StoredColumn>>;

// What one connection keeps: the columns by lower-case table name, read at schema version `version`.
struct Kept {
    std::int64_t version = 0;
    std::map<std::string, Columns, std::less<>> tables;
};

// Connections are used from one thread at a time, but not all from the same one.
std::mutex keptMutex;

std::unordered_map<const sqlite3*, Kept>& keptByConnection() {
    static std::unordered_map<const sqlite3*, Kept> kept;
    return kept;
}

std::int64_t schemaVersion(sqlite3* db) {
    Statement version(db, "PRAGMA main.schema_version", scopeOf(db, kMainSchema, {}));
    version.step();
    return version.columnInt(0);
}

}  // namespace

Columns knownColumns(const Container& container, std::string_view table) {
    sqlite3* const db = container.handle();
    const std::int64_t version = schemaVersion(db);
    const std::string name = lowerName(table);
    {
        const std::lock_guard lock(keptMutex);
        const auto kept = keptByConnection().find(db);
        if (kept != keptByConnection().end() && kept->second.version == version)
            if (const auto found = kept->second.tables.find(name); found != kept->second.tables.end())
                return found->second;
    }
    auto columns = std::make_shared<const std::vector<StoredColumn>>(storedColumns(db, kMainSchema, table));
    // Nonzero means that no transaction is open on the connection.
    if (sqlite3_get_autocommit(db) != 0) {
        const std::lock_guard lock(keptMutex);
        Kept& kept = keptByConnection()[db];
        // One version covers all kept tables of the connection, so a new one discards them
        // together; otherwise old lists would pass as current.
        if (kept.version != version) kept = {.version = version, .tables = {}};
        kept.tables.insert_or_assign(name, columns);
    }
    return columns;
}

void forgetKnownColumns(const sqlite3* db) noexcept {
    const std::lock_guard lock(keptMutex);
    // SQLite may give a later connection the same address, which must not find these entries.
    keptByConnection().erase(db);
}

}  // namespace pelt::db
