#pragma once
// The structure of a table as its container holds it: columns with their definitions, and indexes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table_decl.h"

struct sqlite3;

namespace pelt::db {

class Container;

struct StoredColumn {
    std::string name;
    std::string type;  // as written in the table definition
    bool notNull = false;
    std::string defaultSql;          // default expression as written, empty for none
    std::optional<FieldDecl> field;  // set when `type` is one that the layer writes
};

struct IndexKey {
    std::string column;  // empty for an expression
    bool descending = false;
    std::string collation;
};

struct StoredIndex {
    std::string name;
    std::string sql;  // as the file stores it: compared, never run
    bool unique = false;
    bool partial = false;  // has a WHERE clause
    std::vector<IndexKey> keys;

    bool onColumnsOnly() const;
    std::vector<std::string> columns() const;
};

// Every column in table order, the hidden ones included; empty when there is no such table.
std::vector<StoredColumn> storedColumns(sqlite3* db, std::string_view schema, std::string_view table);
// An index of a table as the index_list pragma names it, the automatic ones of constraints included.
struct ListedIndex {
    std::string name;
    bool unique = false;
    bool partial = false;  // has a WHERE clause
};
std::vector<ListedIndex> listedIndexes(sqlite3* db, std::string_view schema, std::string_view table);
// Indexes created by a statement (not the automatic ones of constraints).
std::vector<StoredIndex> storedIndexes(sqlite3* db, std::string_view schema, std::string_view table);

// Name of the index that holds a tag: "<table>.<tag>".
std::string tagIndexName(std::string_view table, std::string_view tag);
// The tag name when `index` is a tag index of `table`, else empty.
std::string tagOfIndex(std::string_view table, std::string_view index);

// The declaration that matches what the container stores: the layer's types as written, other
// columns by their SQLite affinity (integer, double or memo), the tags the layer built, the fields with
// key columns, and the descriptions and generated-key field of the catalogue. DbError when there is no
// such table.
TableDecl storedDecl(const Container& container, std::string_view table, std::string_view schema = "main");
// The same of the table's `columns`, read already (storedColumns).
TableDecl storedDecl(const Container& container, std::string_view table,
                     const std::vector<StoredColumn>& columns, std::string_view schema = "main");

}  // namespace pelt::db
