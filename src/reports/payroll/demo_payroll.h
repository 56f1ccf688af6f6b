#pragma once
// The staff-pay reports of a demo installation: every organisation below the root has, for one quarter
// end, each staff-pay form listed from its book, its input cells filled and its formulas evaluated, so
// that adding the subordinates, the prints and both documents have figures at the root.
#include <filesystem>

#include "framework/report/report_form_decl.h"

namespace pelt::reports::payroll {

// The report the demo fills: 30 September of `year`, the demo's programme, the general fund.
framework::report::ReportIdentity demoPayReport(int year);

// `dataRoot` holds the root organisation's folder and the system database.
void writeDemoPayroll(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::payroll
