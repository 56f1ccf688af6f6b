#pragma once
// The payroll tables and fields that the income-tax declaration's and the benefit application's imports
// read beyond those of the fund and labour reports: income kinds, the quarterly per-person register, tax
// benefits, outside organisations and department groups, and the further fields of the codes, accruals
// (their allowance amounts and document references) and balances.
#include <vector>

#include "framework/imports/payroll_tables.h"

namespace pelt::framework::imports {

// Adds the tables to the catalogue and the fields to the tables already in it.
void addIncomeTaxTables(std::vector<PayrollTableDecl>& catalogue);

}  // namespace pelt::framework::imports
