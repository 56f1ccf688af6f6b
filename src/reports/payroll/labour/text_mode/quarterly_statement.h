#pragma once
// The text-mode quarterly labour statement (trud_kv): the pay fund (rows 4010 to 4170), women, budget-paid
// staff and outside workers (7009 to 7050), the staff graded by the last month's pay (8010 to 8190) and
// the staff-movement labels (" 5010" to " 5061"), appended to trud. The thirteen pay bounds are kept in
// section trud_kv of vuz.ini.
#include <filesystem>
#include <variant>
#include <vector>

#include "framework/imports/source_files.h"
#include "reports/payroll/labour/labour_settings.h"
#include "reports/payroll/labour/payroll_sets.h"
#include "reports/payroll/labour/quarterly_report.h"
#include "reports/payroll/labour/trud_rows.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::payroll::labour {

// The first screen's answers with its defaults; the police switch takes no part.
QuarterlyOptions quarterlyStatementDefaults(text::Date systemDate);

// Bounds 22 to 34: the defaults, replaced by the stored ones.
PredBounds loadStatementBounds(const std::filesystem::path& vuzIni);
void storeStatementBounds(const std::filesystem::path& vuzIni, const PredBounds& bounds);

std::vector<TrudRow> computeQuarterlyStatement(const PayrollSets& sets, const QuarterlyOptions& options,
                                               const PredBounds& bounds);

// Checks the start, reads the payroll tables (the first failure is the stop, nothing written), computes
// and appends the rows to trud in one transaction.
std::variant<std::vector<TrudRow>, framework::imports::ImportStop> runQuarterlyStatement(
    db::Container& reportDb, const std::filesystem::path& vuzIni, const QuarterlyOptions& options,
    const PredBounds& bounds);

}  // namespace pelt::reports::payroll::labour
