#pragma once
// The check of a database file against the program's declarations: what a structure repair would have
// to change, listed without changing anything.
#include <string>
#include <vector>

#include "platform/db/table_decl.h"

namespace pelt::db {
class Container;
}

namespace pelt::schema::imports {

// One line per difference: a declared table or field missing, a field of another type, width or decimals,
// a tag missing or over other fields, a table the program does not declare, and what the file's own
// integrity check reports. Empty when the file agrees with `decls`.
std::vector<std::string> structureDifferences(const db::Container& container,
                                              const std::vector<db::TableDecl>& decls);

}  // namespace pelt::schema::imports
