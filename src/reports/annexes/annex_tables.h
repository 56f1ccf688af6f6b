#pragma once
// What the quarterly annexes add to the report tables: the row book's column of annex 26's lines and
// the record of the subordinate of each row appended to annex 25.
#include "schema/report_schema.h"

namespace pelt::reports::annexes {

void addAnnexTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::annexes
