#pragma once
// The temporary-disability import: the settings window's boxes (section strrax of vuz.ini) and the cells
// of the quarter taken from the ledger, balances, operations and departments of the accounting product,
// with the report's imported payment-document rows of ppk15 replaced (those typed by hand stay).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/params/ini_section.h"
#include "reports/payroll/funds/fund_import.h"

namespace pelt::reports::payroll::funds {

const framework::params::IniSectionDecl& strraxSettings();

struct StrraxSettings {
    std::string tBS, tSS;
    std::optional<std::int64_t> nFaki;
    std::vector<std::int64_t> ndoc2, ndoc3;
    std::array<std::vector<std::int64_t>, 8> n;  // n1 to n8
};

// The boxes' values read; framework::imports::CodeListError naming the box of a bad item.
StrraxSettings readStrraxSettings(const std::vector<std::string>& values);

// A payment-document row of the report: the month's name and "№" with each document, and the amount.
struct PaymentRow {
    std::string nd;
    db::Decimal summe;
};

struct StrraxCells {
    db::FieldValues cells;
    std::vector<PaymentRow> payments;
};

// The cells of the record's quarter; `utog` 1 fills the 0,5 % column too.
StrraxCells strraxCells(const StrraxSettings& settings, const framework::imports::PayrollTables& tables,
                        const db::Record& record, const db::Decimal& utog);

// The split of month's withheld contributions W over its base B: pay at 1 % and 0,5 % and the two
// contributions, which add up to W.
struct WithheldSplit {
    db::Decimal x1, x05, c1, c05;
};
WithheldSplit splitWithheld(const db::Decimal& W, const db::Decimal& B);

// Runs the import into the record, first taking back what plus added to section IV, and replaces its
// imported ppk15 rows in the same transaction; on success stores the window's values in vuz.ini.
FundImportResult importStrrax(db::Table& strrax, db::Table& ppk15, std::int64_t recno,
                              const std::vector<std::string>& values, const db::Decimal& utog,
                              const std::filesystem::path& vuzIni);

}  // namespace pelt::reports::payroll::funds
