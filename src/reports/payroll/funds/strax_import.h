#pragma once
// The accident-insurance import: the settings window's boxes (section strax of vuz.ini) and the cells of
// the quarter taken from the ledger, the balances and the department list of the accounting product.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/params/ini_section.h"
#include "reports/payroll/funds/fund_import.h"

namespace pelt::reports::payroll::funds {

const framework::params::IniSectionDecl& straxSettings();

struct StraxSettings {
    std::string tBS, tSS;
    std::optional<std::int64_t> nFaki;
    std::vector<std::int64_t> ndoc1, ndoc2, ndoc3;
    // n32, n33, n36 to n43: the document of each expense cell.
    std::array<std::optional<std::int64_t>, 10> expenses;
};

// The boxes' values read; framework::imports::CodeListError naming the box of a bad item.
StraxSettings readStraxSettings(const std::vector<std::string>& values);

// The cells the import writes into the record.
db::FieldValues straxCells(const StraxSettings& settings, const framework::imports::PayrollTables& tables,
                           const db::Record& record);

// Runs the import into the record from the window's values; on success stores them in vuz.ini.
FundImportResult importStrax(db::Table& strax, std::int64_t recno, const std::vector<std::string>& values,
                             const std::filesystem::path& vuzIni);

}  // namespace pelt::reports::payroll::funds
