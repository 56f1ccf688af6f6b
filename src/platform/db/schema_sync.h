#pragma once
// Brings a table of a container to its declaration, in one transaction: a missing table is created,
// missing fields appended, changed fields redefined with their values converted, rows and undeclared
// columns kept, tags rebuilt and descriptions stored; fields whose decimals the user chooses keep the
// stored ones. A second run changes nothing. No SQL text stored in the file is run: kept columns and
// indexes are declared again from their names, types and literals.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table_decl.h"

namespace pelt::db {

class Container;

struct EnsureReport {
    bool created = false;
    std::vector<std::string> added;      // fields appended (the hidden ones of a foreign table too)
    std::vector<std::string> redefined;  // fields whose type, width, decimals, NOT NULL or default changed
    std::vector<std::string> tagsBuilt;
    std::vector<std::string> tagsDropped;  // tags the declaration no longer has
    // Other indexes over expressions or with a WHERE clause, not carried over when the table is rebuilt.
    std::vector<std::string> indexesDropped;
    bool catalogueChanged = false;

    bool changed() const;
};

EnsureReport ensureTable(Container& container, const TableDecl& decl, std::string_view schema = "main");

}  // namespace pelt::db
