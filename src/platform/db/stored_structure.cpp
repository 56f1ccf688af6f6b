#include "platform/db/stored_structure.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "platform/db/catalogue.h"
#include "platform/db/column_text.h"
#include "platform/db/container.h"
#include "platform/db/field_codec.h"
#include "platform/db/key_columns.h"
#include "platform/db/names.h"
#include "platform/db/statement.h"

namespace pelt::db {
namespace {

// A type the layer did not write, read by SQLite's affinity rules.
FieldDecl byAffinity(const std::string& name, std::string_view type) {
    // INTEGER is the one affinity kept as a whole number, and TEXT and BLOB share a field kind.
    // Any other affinity, such as REAL or NUMERIC, takes the last line, so no declared type is
    // refused here.
    const std::string affinity = affinityType(type);
    if (affinity == "INTEGER") return fields::I(name);
    if (affinity == "TEXT" || affinity == "BLOB") return fields::M(name);
    return fields::B(name);
}

}  // namespace

std::vector<StoredColumn> storedColumns(sqlite3* db, std::string_view schema, std::string_view table) {
    // The pragma itself lists the columns in table order (cid, name, type, notnull, dflt_value, pk) at
    // under a third of the cost of its table-valued form; the names are quoted, as it binds none.
    Statement st(db, fmt::format("PRAGMA {}.table_info({})", quoteIdent(schema), quoteIdent(table)),
                 scopeOf(db, schema, table));
    std::vector<StoredColumn> columns;
    while (st.step()) {
        StoredColumn c;
        c.name = st.columnText(1);
        c.type = st.columnText(2);
        c.notNull = st.columnInt(3) != 0;
        c.defaultSql = st.columnText(4);
        // Stays unset for a type the layer does not write, which sends storedDecl to byAffinity.
        c.field = FieldDecl::fromStorageType(c.name, c.type);
        columns.push_back(std::move(c));
    }
    return columns;
}

// An index on lower(name) has a key with an empty column name and gives false, and so does an
// index with a WHERE clause.
bool StoredIndex::onColumnsOnly() const {
    return !partial &&
           std::none_of(keys.begin(), keys.end(), [](const IndexKey& k) { return k.column.empty(); });
}

// Keeps one entry per key, so positions match `keys`; an expression key gives an empty string.
std::vector<std::string> StoredIndex::columns() const {
    std::vector<std::string> names;
    for (const IndexKey& key : keys) names.push_back(key.column);
    return names;
}

std::vector<ListedIndex> listedIndexes(sqlite3* db, std::string_view schema, std::string_view table) {
    // The pragma itself (seq, name, unique, origin, partial), as storedColumns reads its own.
    Statement list(db, fmt::format("PRAGMA {}.index_list({})", quoteIdent(schema), quoteIdent(table)),
                   scopeOf(db, schema, table));
    std::vector<ListedIndex> listed;
    while (list.step())
        listed.push_back({.name = std::string(list.columnText(1)),
                          .unique = list.columnInt(2) != 0,
                          .partial = list.columnInt(4) != 0});
    return listed;
}

// Works in three steps: the names and flags of the table's indexes, their CREATE statements in
// schema order, then the keys of each. The condition on sql drops the automatic indexes of
// constraints, which have no statement. The order by rowid matters to storedDecl, which takes the
// first unique tag as the primary one.
std::vector<StoredIndex> storedIndexes(sqlite3* db, std::string_view schema, std::string_view table) {
    const ErrorScope scope = scopeOf(db, schema, table);
    // The table's indexes first, then one pass over the schema for their statements: a join of the two
    // scans the schema once for every index.
    std::map<std::string, std::pair<bool, bool>, std::less<>> ofTable;  // name -> unique, partial
    for (ListedIndex& index : listedIndexes(db, schema, table))
        ofTable.emplace(std::move(index.name), std::pair(index.unique, index.partial));
    std::vector<StoredIndex> indexes;
    if (ofTable.empty()) return indexes;
    Statement made(
        db,
        fmt::format("SELECT name, sql FROM {}.sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                    "ORDER BY rowid",
                    quoteIdent(schema)),
        scope);
    while (made.step()) {
        // The pass covers the indexes of the whole schema, so those of other tables are skipped
        // here.
        const auto found = ofTable.find(made.columnText(0));
        if (found == ofTable.end()) continue;
        StoredIndex index;
        index.name = found->first;
        index.sql = made.columnText(1);
        index.unique = found->second.first;
        index.partial = found->second.second;
        indexes.push_back(std::move(index));
    }
    // index_xinfo also lists the columns SQLite appends to reach the row, with key = 0; the filter
    // leaves only the declared keys. An expression has a NULL name, which coalesce turns into the
    // empty column that onColumnsOnly looks for.
    Statement info(db,
                   "SELECT coalesce(name, ''), \"desc\", coll FROM pragma_index_xinfo(?1, ?2) "
                   "WHERE \"key\" ORDER BY seqno",
                   scope);
    for (StoredIndex& index : indexes) {
        info.bindText(1, index.name);
        info.bindText(2, schema);
        while (info.step())
            index.keys.push_back(IndexKey{std::string(info.columnText(0)), info.columnInt(1) != 0,
                                          std::string(info.columnText(2))});
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next index needs this first.
        info.reset();
    }
    return indexes;
}

std::string tagIndexName(std::string_view table, std::string_view tag) {
    return fmt::format("{}.{}", table, tag);
}

// For table "doc", "doc.nr" gives "nr". "doc." is no longer than the table name and the dot, so it
// gives an empty string, as does an index of another name.
std::string tagOfIndex(std::string_view table, std::string_view index) {
    if (index.size() <= table.size() + 1 || index[table.size()] != '.' ||
        !sameName(index.substr(0, table.size()), table))
        return {};
    return std::string(index.substr(table.size() + 1));
}

TableDecl storedDecl(const Container& container, std::string_view table, std::string_view schema) {
    return storedDecl(container, table, storedColumns(container.handle(), schema, table), schema);
}

TableDecl storedDecl(const Container& container, std::string_view table,
                     const std::vector<StoredColumn>& columns, std::string_view schema) {
    sqlite3* db = container.handle();
    if (columns.empty()) scopeOf(db, schema, table).fail("таблиці немає в базі даних");
    TableDecl decl;
    decl.name = table;
    const auto catalogue = readCatalogue(db, schema, table);
    std::vector<std::string> keyed;
    for (const StoredColumn& c : columns) {
        // Key columns are noted before the skip below, since a layer column goes no further in
        // this loop.
        if (const auto field = keyedFieldOf(c.name)) keyed.push_back(*field);
        if (isLayerName(c.name)) continue;
        FieldDecl f = c.field ? *c.field : byAffinity(c.name, c.type);
        // A date-like field keeps the flag its declaration came with, whatever the column says.
        if (!f.isDateLike()) f.notNull = c.notNull;
        // The blank that every NOT NULL field defaults to is no declared default.
        std::string scratch;
        if (c.defaultSql != literalOf(encode(Value(), f, scratch, {})))
            f.defaultValue = valueOfLiteral(c.defaultSql, f);
        if (const auto it = catalogue.find(lowerName(c.name)); it != catalogue.end()) {
            f.description = it->second.description;
            if (it->second.generatedKey) decl.generatedKey = f.name;
        }
        decl.fields.push_back(std::move(f));
    }
    // Done after the loop because a key column is matched with its finished field, whose type must
    // be known. A key column without a text field of its name is ignored.
    for (const std::string& field : keyed)
        if (const FieldDecl* f = decl.find(field); f && f->isText()) decl.keyed.push_back(f->name);
    for (StoredIndex& index : storedIndexes(db, schema, table)) {
        std::string tag = tagOfIndex(table, index.name);
        if (tag.empty()) continue;
        TagDecl t(std::move(tag), index.columns());
        // The first unique tag index becomes the primary tag; later unique ones join the ordinary
        // tags, where their uniqueness is not recorded by this code.
        if (index.unique && !decl.primaryTag) {
            decl.primaryTag = std::move(t);
        } else {
            decl.tags.push_back(std::move(t));
        }
    }
    return decl;
}

}  // namespace pelt::db
