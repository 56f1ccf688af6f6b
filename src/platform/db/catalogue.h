#pragma once
// The container's catalogue table: the stored description of each field and which field of a table
// receives generated keys.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/table_decl.h"

struct sqlite3;

namespace pelt::db {

class Container;

struct CatalogueEntry {
    std::string description;
    bool generatedKey = false;
};

void createCatalogue(sqlite3* db, std::string_view schema);
// Stores the declared descriptions (an empty one keeps what is stored) and the generated-key field;
// true when a row changed.
bool writeCatalogue(sqlite3* db, std::string_view schema, const TableDecl& decl);
// Entries of one table, by field name in lower case.
std::map<std::string, CatalogueEntry> readCatalogue(sqlite3* db, std::string_view schema,
                                                    std::string_view table);
void forgetTable(sqlite3* db, std::string_view schema, std::string_view table);

// The description stored with a field, or nullopt.
std::optional<std::string> storedDescription(const Container& container, std::string_view table,
                                             std::string_view field, std::string_view schema = "main");

}  // namespace pelt::db
