#pragma once
// The text-mode monthly labour statement (trud.trud_mes): rows 1010 to 1070 of a month and of the year to
// date on the layout of report No. 67, with its own fixed codes and labels, appended to trud; the earlier
// months' full-time equivalents are typed in and kept in section trud_meschisl of vuz.ini.
#include <array>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "framework/imports/source_files.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/payroll_sets.h"
#include "reports/payroll/labour/trud_rows.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::payroll::labour {

struct StatementOptions {
    text::Date reportDate;                                   // D
    int headcountDecimals = 0;                               // e1
    int amountDecimals = 2;                                  // e2
    int overtime = 1;                                        // 1: clockis counts
    int source = 0;                                          // accruals of this stat only; 0 all
    int group = 0;                                           // departments of this faki only; 0 all
    std::array<db::Decimal, 12> allMonths{}, staffMonths{};  // koef11-koef112, koef21-koef212
};

struct StatementResult {
    std::vector<TrudRow> rows;          // sections 1 and 2 as appended
    std::vector<std::string> warnings;  // accruals without an owner record, each employee once
    std::string warningTitle;
};

// The statement's rows; `jazz` 1 words the warnings in Russian.
StatementResult computeMonthlyStatement(const PayrollSets& sets, const StatementOptions& options, int jazz);

// Checks the date, reads the payroll tables (the first failure is the stop, nothing written), computes and
// in one transaction appends the rows to trud and sets monthi of every row of sections 1 and 2.
std::variant<StatementResult, framework::imports::ImportStop> runMonthlyStatement(
    db::Container& reportDb, const std::filesystem::path& vuzIni, const StatementOptions& options);

// The same day a month earlier, the last day of that month when it is shorter: the first screen's date.
text::Date oneMonthBefore(text::Date date);

// The typed equivalents of section trud_meschisl (0 for a missing key), and their storing.
void loadStatementMonths(const std::filesystem::path& vuzIni, StatementOptions& options);
void storeStatementMonths(const std::filesystem::path& vuzIni, const StatementOptions& options);

}  // namespace pelt::reports::payroll::labour
