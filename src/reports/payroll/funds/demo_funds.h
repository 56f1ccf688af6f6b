#pragma once
// The accounting product's payroll tables of the demo installation, at the paths its vuz.ini names, with
// what the fund reports of the first two quarters of the year import, and the settings of sections strax
// and straxx.
#include <filesystem>

namespace pelt::reports::payroll::funds {

void writeDemoFunds(const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::payroll::funds
