#pragma once
// The pension-fund report's heads (pen, one per report date) and the annex rows of a head (pen_dod).
#include "platform/db/table_decl.h"

namespace pelt::schema {
class ReportSchema;
}

namespace pelt::reports::payroll::pension {

db::TableDecl penTable();
db::TableDecl penDodTable();

void addPensionTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::payroll::pension
