#pragma once
// The demo installation's payroll tables for the labour reports, added to those the fund demo writes:
// work schedules and archived time sheets of every month of the year for the staff of department 1, the
// codes of pay and tax with their labour-report rows, their monthly accruals, and the accruals of an
// employee missing from the staff lists.
#include <filesystem>

namespace pelt::reports::payroll::labour {

void writeDemoLabour(const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::payroll::labour
