/*
 * Keeps a table within an SQLite schema that records, by table and field, a description and
 * whether the field is the generated key. Names go through lowerName both when written and when
 * looked up, so their case does not matter. writeCatalogue needs the table that createCatalogue
 * makes, whereas reading and forgetting first check for it and treat its absence as nothing
 * recorded.
 */
#include "platform/db/catalogue.h"

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/names.h"
#include "platform/db/statement.h"

namespace pelt::db {
namespace {

constexpr std::string_view kCatalogue = "_pelt_catalogue";

std::string catalogueName(std::string_view schema) {
    return fmt::format("{}.{}", quoteIdent(schema), quoteIdent(kCatalogue));
}

bool catalogueExists(sqlite3* db, std::string_view schema) {
    // Asks the sqlite_master of this schema, so a catalogue in another attached database does not
    // count.
    Statement st(
        db,
        fmt::format("SELECT 1 FROM {}.sqlite_master WHERE type = 'table' AND name = ?1", quoteIdent(schema)),
        scopeOf(db, schema, kCatalogue));
    st.bindText(1, kCatalogue);
    return st.step();
}

}  // namespace

// The primary key on (tbl, fld) is what the ON CONFLICT clause in writeCatalogue depends on.
void createCatalogue(sqlite3* db, std::string_view schema) {
    execute(db,
            fmt::format("CREATE TABLE IF NOT EXISTS {} (tbl TEXT NOT NULL, fld TEXT NOT NULL, "
                        "description TEXT NOT NULL DEFAULT '', generated_key INTEGER NOT NULL DEFAULT 0, "
                        "PRIMARY KEY (tbl, fld))",
                        catalogueName(schema)),
            scopeOf(db, schema, kCatalogue));
}

// Returns whether any stored row changed; writing the same declaration again gives false, because
// the upsert's WHERE clause skips rows that are already equal.
bool writeCatalogue(sqlite3* db, std::string_view schema, const TableDecl& decl) {
    const ErrorScope scope = scopeOf(db, schema, decl.name);
    // An empty description never replaces a stored one, while the generated_key flag follows the
    // declaration.
    Statement upsert(
        db,
        fmt::format("INSERT INTO {} (tbl, fld, description, generated_key) VALUES (?1, ?2, ?3, ?4) "
                    "ON CONFLICT (tbl, fld) DO UPDATE SET "
                    "description = iif(excluded.description <> '', excluded.description, description), "
                    "generated_key = excluded.generated_key "
                    "WHERE (excluded.description <> '' AND description <> excluded.description) "
                    "OR generated_key <> excluded.generated_key",
                    catalogueName(schema)),
        scope);
    const std::string table = lowerName(decl.name);
    std::int64_t changed = 0;
    for (const FieldDecl& f : decl.fields) {
        const bool generated = sameName(f.name, decl.generatedKey);
        // A field with nothing to record gets no row; if it has one from before, its description
        // stays.
        if (f.description.empty() && !generated) continue;
        const std::string field = lowerName(f.name);
        upsert.bindText(1, table);
        upsert.bindText(2, field);
        upsert.bindText(3, f.description);
        upsert.bindInt(4, generated ? 1 : 0);
        changed += upsert.run();
    }
    // When the generated key moves from field a to field b, the loop marks b but may skip a; this
    // update then clears the old mark on a.
    Statement clear(
        db,
        fmt::format("UPDATE {} SET generated_key = 0 WHERE tbl = ?1 AND generated_key <> 0 AND fld <> ?2",
                    catalogueName(schema)),
        scope);
    const std::string key = lowerName(decl.generatedKey);
    clear.bindText(1, table);
    clear.bindText(2, key);
    changed += clear.run();
    return changed > 0;
}

std::map<std::string, CatalogueEntry> readCatalogue(sqlite3* db, std::string_view schema,
                                                    std::string_view table) {
    std::map<std::string, CatalogueEntry> entries;
    // Without this check the SELECT would fail on a missing table; the caller gets an empty map
    // instead.
    if (!catalogueExists(db, schema)) return entries;
    Statement st(
        db,
        fmt::format("SELECT fld, description, generated_key FROM {} WHERE tbl = ?1", catalogueName(schema)),
        scopeOf(db, schema, table));
    const std::string name = lowerName(table);
    st.bindText(1, name);
    // The map is keyed by the lower-case names as stored, so callers must look fields up through
    // lowerName.
    while (st.step())
        entries[std::string(st.columnText(0))] =
            CatalogueEntry{std::string(st.columnText(1)), st.columnInt(2) != 0};
    return entries;
}

void forgetTable(sqlite3* db, std::string_view schema, std::string_view table) {
    if (!catalogueExists(db, schema)) return;
    Statement st(db, fmt::format("DELETE FROM {} WHERE tbl = ?1", catalogueName(schema)),
                 scopeOf(db, schema, table));
    const std::string name = lowerName(table);
    st.bindText(1, name);
    st.run();
}

std::optional<std::string> storedDescription(const Container& container, std::string_view table,
                                             std::string_view field, std::string_view schema) {
    const auto entries = readCatalogue(container.handle(), schema, table);
    const auto it = entries.find(lowerName(field));
    // A row kept only for its generated-key flag has an empty description and counts as having
    // none.
    if (it == entries.end() || it->second.description.empty()) return std::nullopt;
    return it->second.description;
}

}  // namespace pelt::db
