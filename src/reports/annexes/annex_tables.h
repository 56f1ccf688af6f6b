#pragma once
// What the quarterly annexes add to the report tables: the row book's columns of the lines of annexes 26
// and 13, the record of the subordinate of each row appended to annex 25, and the register tables.
#include "schema/report_schema.h"

namespace pelt::reports::annexes {

void addAnnexTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::annexes
