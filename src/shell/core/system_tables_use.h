#pragma once
// The tree tables of the system database as they are stored; the schema builder owns their declarations.
#include <initializer_list>
#include <string_view>

#include "platform/db/table.h"

namespace pelt::shell {

inline db::Table orgTable(db::Container& system) { return db::Table::stored(system, "org"); }
inline db::Table hierarchyTable(db::Container& system) { return db::Table::stored(system, "hierarchy"); }
inline db::Table settingsTable(db::Container& system) { return db::Table::stored(system, "settings"); }

// The stored table `name` read through the fields `fields` alone, each of the type, width and NOT NULL
// the container stores: its indexes and catalogue are not read, and its columns only when the schema
// changed since they were read last (knownColumns). The whole stored table when one of them is missing or
// of a type the layer did not write.
db::Table storedFields(db::Container& system, std::string_view name,
                       std::initializer_list<std::string_view> fields);

}  // namespace pelt::shell
