#pragma once
// The annual forms' row-number columns of zachto.
#include "schema/report_schema.h"

namespace pelt::reports::annual {

void addAnnualTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::annual
