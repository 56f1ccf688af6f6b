#pragma once
// The row-number columns of the row book that the off-balance breakdown reads, bal_raz1 (budget) and
// bal_raz2 (self-supporting), the annexes' dod32y and rad_dod21, and
// annex 30's oderg.
#include "schema/report_schema.h"

namespace pelt::reports::balance {

void addBalanceTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::balance
