#pragma once
// The operations a report form runs over the column lists it declares: rounding, division by 1000,
// zeroing and the merge of a subordinate's row.
#include <span>
#include <string>

#include "framework/report/cell_merge.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::report {

// Merges `source` into `target` over `columns` (op 0 adds, any other value subtracts); columns either
// row lacks are skipped. False, changing nothing, when their row numbers differ.
bool mergeRows(db::Record& target, const db::Record& source, std::span<const std::string> columns, int op);

// Every uncrossed cell of `columns` in the rows of `shown`, rounded to `decimals` and kept with two
// decimals; one transaction. Without `keepCrossed` -1 is an amount like any other.
void roundColumns(db::Table& table, const ReportCondition& shown, std::span<const std::string> columns,
                  int decimals, bool keepCrossed = true);
// Every uncrossed cell of `columns` divided by 1000 to two decimals; one transaction.
void divideColumnsBy1000(db::Table& table, const ReportCondition& shown, std::span<const std::string> columns,
                         bool keepCrossed = true);
// Every cell of `columns` of the form's rows becomes 0 and the cross marks come back, in one transaction.
void zeroColumns(ReportForm& form, std::span<const std::string> columns);

}  // namespace pelt::framework::report
