#pragma once
// The income-tax declaration's import from the accounting product's payroll tables: the settings of
// vuz.ini [other], the paid and accrued passes over the employees' accruals, the rows 01 to 08 and 14 and
// the header items the import writes, all read first and written in one transaction.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/imports/payroll_tables.h"
#include "framework/params/ini_section.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/tax/ndsf.h"

namespace pelt::reports::tax {

// The accounting product's tables the import reads, in the order they are checked.
inline constexpr std::string_view kIncomeTaxFiles[] = {"stabn", "oznaka", "nak",   "uchet",  "bacnak",
                                                       "snu",   "sotd",   "svp",   "backup", "ostatok",
                                                       "pos",   "orgi",   "balans"};

// The boxes of the settings window, section other: mes1, pmes1 and the two code lists shown, the rest
// kept as read.
const framework::params::IniSectionDecl& incomeTaxImportDecl();

struct IncomeTaxImportSettings {
    std::array<text::Date, 6> months;     // M1 to M6; empty when not typed
    std::array<db::Decimal, 6> percents;  // P1 to P6, as typed
    std::vector<std::int64_t> taxCodes;   // "под нал."
    std::vector<std::int64_t> sickCodes;  // "больн."
    std::vector<std::int64_t> sources;    // sources of financing kept; none: all
    std::int64_t department = 0, personnel = 0, portion = 0;
};
// The settings the box values give, or the message naming the box that holds no date, number or list.
std::variant<IncomeTaxImportSettings, std::string> readIncomeTaxImportSettings(
    const std::vector<std::string>& values);

// The day one month after `d` (the month's last day when it has no such day).
text::Date monthAfter(const text::Date& d);

// What the passes and sums need beside the tables.
struct IncomeTaxImportInput {
    IncomeTaxImportSettings settings;
    bool sickLeavePaid = true;  // the answer to "Соц страх виплачений у звітному періоді?"
    int year = 0;                // of the declaration's start date
    std::int64_t group = 0;      // the declaration's gr
    std::int64_t headGroup = 0;  // the organisation's KOD_GR
};

struct IncomeTaxPassTotals {
    db::Decimal income, tax;
};

// Everything the import writes, at full precision.
struct IncomeTaxFigures {
    IncomeTaxPassTotals paid, accrued;                          // paid: tax alone
    db::Decimal registerIncome, registerPaid, registerAccrued;  // the register rows outside the selection
    // Rows by code, in the order written; row 07 follows from the rows as written.
    std::vector<std::pair<std::string, db::Decimal>> rows;
    std::optional<std::string> h15;  // set when the group is not 0
};

struct IncomeTaxAccruals;
// `accruals`: the rows of nak.dbf and bacnak.dbf, which `tables` holds without rows.
IncomeTaxFigures computeIncomeTax(const framework::imports::PayrollTables& tables,
                                  const IncomeTaxAccruals& accruals, const IncomeTaxImportInput& input);

// What the run needs of the program.
struct IncomeTaxImportRun {
    std::filesystem::path vuzIni;
    std::int64_t headGroup = 0;
    std::function<bool()> sickLeavePaid;  // asks the question; called once every file has been read
    std::function<void()> beginWait = {}, endWait = {};
};

struct IncomeTaxImportOutcome {
    std::string title, text;  // empty when done
    bool settingsStored = true;
    bool done() const { return title.empty(); }
};

// The import into the declaration at `recno`: the settings checked, the thirteen tables read, the
// settings written to vuz.ini, the question asked, then the rows and header items written in one
// transaction. A stop changes nothing.
IncomeTaxImportOutcome importIncomeTax(const IncomeTaxTables& tables, const db::Table& taxOffices,
                                       std::int64_t recno, const std::vector<std::string>& values,
                                       const IncomeTaxImportRun& run);

}  // namespace pelt::reports::tax
