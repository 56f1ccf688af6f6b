#pragma once
// The tree tables of the system database as they are stored; the schema builder owns their declarations.
#include "platform/db/table.h"

namespace pelt::shell {

inline db::Table orgTable(db::Container& system) { return db::Table::stored(system, "org"); }
inline db::Table hierarchyTable(db::Container& system) { return db::Table::stored(system, "hierarchy"); }
inline db::Table settingsTable(db::Container& system) { return db::Table::stored(system, "settings"); }

}  // namespace pelt::shell
