#pragma once
// Tables of the report database that the shell, the framework, the administration and the data
// exchange open before the report subsystems that own them are built: the estimate, the balance,
// the treasury, annual, annex and self-supporting report tables, and the row books that the
// template import refills. Each owner later replaces its declaration with its own, extended one.
#include <vector>

#include "platform/db/table_decl.h"

namespace pelt::schema {

// The declarations in the order the report-database builder creates them, built once.
const std::vector<db::TableDecl>& ownedTableList();
// A copy of them, for a caller that changes them.
std::vector<db::TableDecl> ownedTables();

}  // namespace pelt::schema
