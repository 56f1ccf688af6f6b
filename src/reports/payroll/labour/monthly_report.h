#pragma once
// The monthly labour report No. 67 of one month, computed from the payroll tables: rows 1010 to 2080,
// the month's two headcounts for spr_koef and the employees whose accruals find no staff record.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "framework/imports/source_files.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/labour_settings.h"
#include "reports/payroll/labour/payroll_sets.h"
#include "reports/payroll/labour/trud_rows.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::payroll::labour {

// An employee with accruals but no record in the staff directory or the archive of dismissed employees.
struct MissingEmployee {
    std::string cname;  // the list in which the employee was expected
    std::int64_t kdo = 0, tbn = 0;
};

struct MonthlyReport {
    std::vector<TrudRow> rows;
    db::Decimal headcount;  // month value of row 1010, summe1 of spr_koef
    db::Decimal staff;      // month value of row 1040, summe2 of spr_koef
    std::vector<MissingEmployee> missing;
};

// summe1 and summe2 of the group's spr_koef rows of the months before the report month.
struct EarlierMonths {
    db::Decimal summe1, summe2;
};

inline constexpr const char* kExpectedOnStaff = "довiднику працiвникiв";
inline constexpr const char* kExpectedInArchive = "архiвi звiльнених";
inline constexpr const char* kInvalidReportDate = "Невірна дата звіту!";

// The report of the month of `reportDate` (its first day).
MonthlyReport computeMonthly(const PayrollSets& sets, const MonthlyOptions& options, text::Date reportDate,
                             EarlierMonths earlier);

// The whole run over the organisation's report database: checks the date, reads the payroll tables (the
// first missing, locked or damaged one is the stop given back, nothing written), makes sure of the group's
// spr_koef rows, computes, then in one transaction empties trud, appends the rows and stores the month's
// headcounts in spr_koef.
std::variant<MonthlyReport, framework::imports::ImportStop> runMonthly(db::Container& reportDb,
                                                                       const std::filesystem::path& vuzIni,
                                                                       const MonthlyOptions& options,
                                                                       text::Date reportDate);

}  // namespace pelt::reports::payroll::labour
