#pragma once
// Fills one execution report from the accounting product: wage postings split into the eleven
// components by the code lists, payroll-charge postings and balances on the listed accounts, one row per
// KFK code and department. Everything is read and checked before the one transaction that replaces the
// report's rows; the settings are stored in vuz.ini after it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/imports/source_files.h"
#include "framework/params/ini_section.h"
#include "platform/db/table.h"
#include "reports/payroll/execution/inf_kekv.h"

namespace pelt::reports::payroll::execution {

inline constexpr int kCodeLists = 13;

// Section "other": kod_inf1 to kod_inf13 (the code lists), kod_inf14 (the fund), kod_LotOfBs (the
// balance accounts).
const framework::params::IniSectionDecl& infImportSettings();

// An account key: the account and the sub-account, each without blanks around it.
using AccountKey = std::pair<std::string, std::string>;

struct InfLists {
    std::array<std::vector<std::int64_t>, kCodeLists> codes;
    int fund = 2;  // 0 budget, 1 special, 2 both
    std::set<AccountKey> accounts;
};

// The boxes' values read as items: code lists of whole numbers and account entries "363/ 2", each
// ending in a comma or not; the stop names the box of the first item that does not parse.
std::variant<InfLists, framework::imports::ImportStop> readInfLists(const std::vector<std::string>& values);

struct InfImportResult {
    // Set when the import stopped: the report and vuz.ini are as they were.
    std::optional<framework::imports::ImportStop> stop;
    bool settingsStored = true;  // false: the rows were written, vuz.ini could not be
    int rows = 0;                // the rows the report holds now
    std::size_t filled = 0;      // the cells the import changed; a row rewritten as it was counts none
};

// Replaces the rows of `report` by the ones imported from the postings and balances dated within
// `range`. The rows of one KFK code and department that the report held hand their planned amounts n1
// and n2 on to the new row.
InfImportResult runInfImport(db::Table& table, const InfPeriod& report, const InfPeriod& range,
                             const std::vector<std::string>& values, const std::filesystem::path& vuzIni);

}  // namespace pelt::reports::payroll::execution
