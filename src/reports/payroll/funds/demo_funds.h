#pragma once
// The accounting product's payroll tables of the demo installation, at the paths its vuz.ini names, with
// what the fund reports of the first two quarters of the year import, and the settings of sections strax
// and straxx.
#include <filesystem>
#include <vector>

#include "framework/imports/payroll_files.h"

namespace pelt::reports::payroll::funds {

void writeDemoFunds(const std::filesystem::path& vuzIni, int year);

// Writes the table of the alias at its configured path; a table already there (the ledger and balances
// other demos fill) keeps its fields and rows and gets these rows appended.
void putDemoRows(const std::filesystem::path& vuzIni, const char* alias,
                 const std::vector<framework::imports::PayrollRecord>& rows);

}  // namespace pelt::reports::payroll::funds
