#pragma once
// The unemployment-insurance import: the settings window's boxes (section straxx of vuz.ini, the two
// expenditure codes kept only while the window set is open) and the cells of the quarter taken from the
// ledger, balances, operations, departments, staff cards and payroll rows of the accounting product.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/params/ini_section.h"
#include "reports/payroll/funds/fund_import.h"

namespace pelt::reports::payroll::funds {

const framework::params::IniSectionDecl& straxxSettings();

struct StraxxSettings {
    std::string tBS, tSS;
    std::vector<std::int64_t> ndoc2, ndoc3;
    std::optional<std::int64_t> nFaki, kekv2, kekv3;
};

// The boxes' values read; framework::imports::CodeListError naming the box of a bad item.
StraxxSettings readStraxxSettings(const std::vector<std::string>& values);

db::FieldValues straxxCells(const StraxxSettings& settings, const framework::imports::PayrollTables& tables,
                            const db::Record& record);

FundImportResult importStraxx(db::Table& straxx, std::int64_t recno, const std::vector<std::string>& values,
                              const std::filesystem::path& vuzIni);

// "Січень" to "Грудень".
const char* monthName(int month);

}  // namespace pelt::reports::payroll::funds
