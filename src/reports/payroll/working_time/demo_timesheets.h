#pragma once
// The demo installation's timesheets for the working-time report: departments 2 and 3 of group 2, their
// staff, a schedule of 8 hours a day, and the sheets of January and March (March's current sheets over
// an archived one), which the report of 31 March, group 2, imports. The execution demo posts on the same
// two departments.
#include <filesystem>

namespace pelt::reports::payroll::working_time {

void writeDemoTimesheets(const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::payroll::working_time
