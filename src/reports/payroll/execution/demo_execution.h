#pragma once
// The demo installation's wage postings, payroll charges and a balance of the year's first quarter for
// the execution report, on departments 2 and 3 that the working-time demo names, with the import's
// settings in section "other" of vuz.ini.
#include <filesystem>

namespace pelt::reports::payroll::execution {

void writeDemoExecution(const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::payroll::execution
