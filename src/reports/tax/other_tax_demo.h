#pragma once
// The demo installation's share of the income-tax declaration's and the benefit application's imports:
// the payroll tables they read beyond the other families' (income kinds, the register, tax benefits,
// department groups), two sick-leave accruals and their codes, and their settings in vuz.ini [other].
#include <filesystem>

namespace pelt::reports::tax {

void writeDemoOtherTax(const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::tax
