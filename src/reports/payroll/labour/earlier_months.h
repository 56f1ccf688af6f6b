#pragma once
// The full-time-equivalent headcounts of every month of the year before the report month (">>" of the
// monthly dialog), computed from the payroll tables into spr_koef, and the warnings about employees whose
// accruals find no staff record.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "framework/imports/source_files.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/labour_settings.h"
#include "reports/payroll/labour/payroll_sets.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::payroll::labour {

struct MonthHeadcount {
    int month = 0;
    db::Decimal all, staff;  // summe1, summe2
};

struct EarlierMonths67 {
    std::vector<MonthHeadcount> months;
    std::vector<std::string> warnings;  // each employee once
};

inline constexpr const char* kWarningTitle = "Увага!";

// Months 1 to the month before `reportDate`; none for January or an invalid date. Uses the options'
// headcount decimals, overtime, source (for the warnings only), group and police switch.
EarlierMonths67 computeEarlierMonths(const PayrollSets& sets, const MonthlyOptions& options,
                                     text::Date reportDate);

// Reads the payroll tables (the first missing, locked or damaged one is the stop given back, nothing
// written), computes and writes summe1 and summe2 of the group's existing rows in one transaction.
std::variant<EarlierMonths67, framework::imports::ImportStop> runEarlierMonths(
    db::Container& reportDb, const std::filesystem::path& vuzIni, const MonthlyOptions& options,
    text::Date reportDate);

}  // namespace pelt::reports::payroll::labour
