#pragma once
// The payroll tables and fields that the labour statistics and the working-time reports read beyond
// those of the fund reports: standing accruals, time sheets and their archive, work schedules,
// holidays and the installation's requisites, and the further fields of the staff, codes, departments
// and accrual tables.
#include <vector>

#include "framework/imports/payroll_tables.h"

namespace pelt::framework::imports {

// Adds the fields not yet declared to the table of the alias.
void addCatalogueFields(std::vector<PayrollTableDecl>& catalogue, const char* alias,
                        const std::vector<dbf::Field>& more);

// Adds the tables to the catalogue and the fields to the tables already in it.
void addLabourTables(std::vector<PayrollTableDecl>& catalogue);

}  // namespace pelt::framework::imports
