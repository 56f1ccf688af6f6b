#pragma once
// The table of the wage-expenditure execution report: one row per department and KFK code of a period
// (datvz to datve); a period exists while it has unmarked rows.
#include "platform/db/table_decl.h"

namespace pelt::schema {
class ReportSchema;
}

namespace pelt::reports::payroll::execution {

db::TableDecl infKekvTable();

// Declares the table in the report schema.
void addExecutionTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::payroll::execution
