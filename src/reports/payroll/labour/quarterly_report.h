#pragma once
// The quarterly labour report No. 62 for the period from the dialog's start, computed from the payroll
// tables: its 65 rows, the figures they show and the archived staff records without dates that the
// check print lists.
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "framework/imports/source_files.h"
#include "framework/print/print_job.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/labour_settings.h"
#include "reports/payroll/labour/payroll_sets.h"
#include "reports/payroll/labour/trud_rows.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::payroll::labour {

// One record of the check print trud_back.
struct UndatedRecord {
    std::int64_t kdo = 0, tbn = 0, ngraf = 0, bso = 0, faki = 0;
    int vidr = 0;
    db::Decimal procent, pfuf;
    std::string fio, pol;
};

struct QuarterlyReport {
    std::vector<TrudRow> rows;  // 3010 to 8060 in the order of the form
    std::vector<UndatedRecord> undated;
};

// Interval bounds by number, as spr_pred holds them.
using PredBounds = std::map<int, db::Decimal>;

// "березень", "червень", "вересень" or "грудень" for 3, 6, 9 and 12 months from 1 January; "***" otherwise.
std::string quarterMonthName(text::Date start, int months);
// "березень 2010 р." and the like for 3, 6, 9 and 12 months from 1 January; "***" otherwise.
std::string quarterlyPeriodText(text::Date start, int months);
// The bound as the labels show it: the nearest whole number, right-aligned in ten characters.
std::string boundText(const db::Decimal& bound);

struct QuarterlyRowLabel;
// The row's label with its bounds.
std::string rowLabel(const QuarterlyRowLabel& row, const PredBounds& bounds);

// `workingDate` is CUR_DATE.
QuarterlyReport computeQuarterly(const PayrollSets& sets, const QuarterlyOptions& options,
                                 const PredBounds& bounds, text::Date workingDate);

// The whole run over the organisation's report database: checks the period start, reads the payroll
// tables (the first missing, locked or damaged one is the stop given back, nothing written), computes,
// then in one transaction gives summe and fot of trud the chosen decimals and replaces its rows.
std::variant<QuarterlyReport, framework::imports::ImportStop> runQuarterly(
    db::Container& reportDb, const std::filesystem::path& vuzIni, const QuarterlyOptions& options,
    text::Date workingDate);

// The job of layout trud_back over the undated archived records.
print::PrintJob undatedArchiveJob(const std::vector<UndatedRecord>& records);

}  // namespace pelt::reports::payroll::labour
