/*
 * Adds hidden key columns and their indexes to existing tables and fills blank keys in SQL with
 * key_text(). The naming helpers map a field to its column and back, and what exists already is
 * found by comparing names with the stored structure, so a repeated call creates nothing twice.
 * key_text() must be registered on the connection before ensureKeyColumns has keys to fill.
 */
#include "platform/db/key_columns.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/names.h"
#include "platform/db/statement.h"
#include "platform/db/stored_structure.h"
#include "platform/db/transaction.h"

namespace pelt::db {
namespace {

constexpr std::string_view kKeyColumnPrefix = "_pelt_key_";

// Not a tag's name ("<table>.<tag>"), so that tags and rebuilds leave it to ensureKeyColumns.
std::string keyIndexName(std::string_view table, std::string_view field) {
    // Lowered, so that "Goods" and "GOODS" lead to one index, such as _pelt_key.goods.code.
    return fmt::format("_pelt_key.{}.{}", lowerName(table), lowerName(field));
}

template <class Stored>
bool holds(const std::vector<Stored>& stored, std::string_view name) {
    return std::any_of(stored.begin(), stored.end(), [&](const Stored& s) { return sameName(s.name, name); });
}

}  // namespace

std::string keyColumnOf(std::string_view field) { return std::string(kKeyColumnPrefix) + lowerName(field); }

std::optional<std::string> keyedFieldOf(std::string_view column) {
    // The bare prefix names no field and gives nullopt; "_pelt_key_code" gives "code". Capitals
    // lost in keyColumnOf are not recovered.
    if (column.size() <= kKeyColumnPrefix.size() ||
        !sameName(column.substr(0, kKeyColumnPrefix.size()), kKeyColumnPrefix))
        return std::nullopt;
    return std::string(column.substr(kKeyColumnPrefix.size()));
}

std::vector<std::string> ensureKeyColumns(Container& container, std::string_view table,
                                          const std::vector<std::string>& fields, std::string_view schema) {
    if (fields.empty()) return {};
    sqlite3* db = container.handle();
    const ErrorScope scope = scopeOf(db, schema, table);
    const auto columns = storedColumns(db, schema, table);
    // Both lists are read once and not refreshed in the loop, so a field that lacks its column
    // must appear once in `fields`; a repeat would run ADD COLUMN again.
    const auto indexes = storedIndexes(db, schema, table);
    const std::string qualified = fmt::format("{}.{}", quoteIdent(schema), quoteIdent(table));
    std::vector<std::string> added;
    Transaction transaction(container);
    for (const std::string& field : fields) {
        const std::string column = quoteIdent(keyColumnOf(field));
        if (!holds(columns, keyColumnOf(field))) {
            // SQLite accepts an added NOT NULL column only with a non-null default; the empty
            // string also marks the key as still to be filled.
            execute(db,
                    fmt::format("ALTER TABLE {} ADD COLUMN {} TEXT NOT NULL DEFAULT ''", qualified, column),
                    scope);
            added.push_back(keyColumnOf(field));
        }
        if (const std::string index = keyIndexName(table, field); !holds(indexes, index))
            execute(db,
                    fmt::format("CREATE INDEX {}.{} ON {} ({})", quoteIdent(schema), quoteIdent(index),
                                quoteIdent(table), column),
                    scope);
        // A NULL field counts as empty text and its key stays ''. A field "  ab " with a blank key
        // matches and gets "AB"; a field of blanks does not match, so it is not rewritten at each
        // start.
        const std::string source = fmt::format("coalesce({}, '')", quoteIdent(field));
        const std::string blank = fmt::format("{} = '' AND trim({}) <> ''", column, source);
        // Looked for first, so that a start with every key filled writes nothing.
        if (!Statement(db, fmt::format("SELECT 1 FROM {} WHERE {} LIMIT 1", qualified, blank), scope).step())
            continue;
        execute(db, fmt::format("UPDATE {} SET {} = key_text({}) WHERE {}", qualified, column, source, blank),
                scope);
    }
    transaction.commit();
    return added;
}

void ensureKeyCovering(Container& container, std::string_view table, const KeyCovering& covering,
                       std::string_view schema) {
    sqlite3* db = container.handle();
    // The name holds the table and the keyed field but not covering.fields, so an index already
    // there is kept whatever fields it was built with.
    const std::string index = fmt::format("_pelt_cover.{}.{}", lowerName(table), lowerName(covering.keyed));
    if (holds(storedIndexes(db, schema, table), index)) return;
    // The key column leads so that the index can be searched by key; the columns after it are
    // there to be read.
    std::string columns = quoteIdent(keyColumnOf(covering.keyed));
    if (holds(storedColumns(db, schema, table), kDeletedColumn)) columns += ", " + quoteIdent(kDeletedColumn);
    for (const std::string& field : covering.fields) columns += ", " + quoteIdent(field);
    execute(db,
            fmt::format("CREATE INDEX {}.{} ON {} ({})", quoteIdent(schema), quoteIdent(index),
                        quoteIdent(table), columns),
            scopeOf(db, schema, table));
}

}  // namespace pelt::db
