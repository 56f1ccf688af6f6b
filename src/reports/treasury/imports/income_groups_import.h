#pragma once
// Forms 4-1 and 4-2 from the accounting product: the code totals of cash and actual expenditure, and
// accrued income, receipts and (Form 4-1) the transferred balance grouped by the row number that the
// cost-code book gives each code.
#include <cstdint>
#include <map>
#include <optional>

#include "framework/report/report_condition.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/treasury/imports/connector.h"
#include "reports/treasury/imports/vorlen_import.h"

namespace pelt::reports::treasury::imports {

struct GroupLine {
    std::int64_t code = 0;  // the highest code of the group
    db::Decimal sum;
};
// By row number, ascending; nullopt gathers the codes that the cost-code book lacks.
using GroupLines = std::map<std::optional<std::int64_t>, GroupLine>;

struct IncomeGroupsImport {
    CodeTotals totals;
    GroupLines ndoch;   // CurNdoch
    GroupLines finans;  // CurFin
    GroupLines pzal;    // CurPzal
};

// Everything the import takes from the three files, read before the report is touched. `values` as
// the dialog hands them back; `form` the form's reading rules.
IncomeGroupsImport incomeGroupsImport(const VorlenRules& form, const DbfColumns& postings,
                                      const DbfColumns& chart, const DbfColumns& zachto, std::int64_t nkpk,
                                      text::Date ddate, const VorlenValues& values);

// Writes rasx and fakt from the code totals, then ndoch, finans and pzal line by line, replacing the
// cells of the window's rows that are not crossed out; in one transaction.
std::size_t writeIncomeGroups(db::Table& report, const framework::report::ReportCondition& window,
                              const VorlenRules& form, const IncomeGroupsImport& result,
                              const VorlenValues& values);

}  // namespace pelt::reports::treasury::imports
