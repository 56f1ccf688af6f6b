#pragma once
// The demo installation's accounting balances made readable by the debt imports of Forms 7 and 7.1:
// the KEKV of each debt account's balances, the fund of each source and the accounts of Form 7.
#include <filesystem>

namespace pelt::reports::treasury::imports {

// Adds to the tables that `vuzIni` names (written before by the other demo writers) the fields the
// debt imports read and lack: nreg of ostatok (2111 for wages, 2210 for suppliers, 25010100 for the
// special fund's revenues, 0 elsewhere), fond of ist (0) and semerka of ssb (1 for those accounts).
void addDemoDebtFields(const std::filesystem::path& vuzIni);

}  // namespace pelt::reports::treasury::imports
