#pragma once
// The subordinates' rows of annexes 22, 23 and the older annual annexes taken into the open report on the
// framework's adding. One subordinate that cannot be read, or a sum wider than its field, stops it naming
// the subordinate before anything is written; the writing is one transaction. Each gives the framework's
// result; without subordinates it is unchanged and nothing is written.
#include <span>
#include <string>

#include "framework/consolidation/consolidation.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::reports::annual {

// Annex 22: each subordinate's row (the last subordinate first) goes into the first own row of its account
// number `num`, compared as stored, and gives it its bank name; the total row 9999 merges only with the
// own total row. An account the report lacks is appended, numbered after the report's largest row, with
// the amount added (op 0) or taken away. An own -1 stays, a subordinate's -1 adds nothing. Then is_sum
// flips on every row. Every account finds or makes its row, so none is listed as left out; a
// subordinate's total row merges nowhere in a report without one, its accounts having brought its amounts.
framework::consolidation::ConsolidationResult mergeSubordinateAccounts(
    const framework::consolidation::OrgTree& tree, db::Table& report,
    const framework::report::ReportCondition& condition, int op);

// Annex 23: the rows taken from the subordinates before (those recording their subordinate in `uorg`) are
// taken out; adding (op 0) puts the subordinates' rows other than their total rows in their place (the
// last subordinate first, in stored order), numbered on after the report's own rows across them. The own
// rows stay, marked consolidated on adding and not on taking away. No row is left out.
framework::consolidation::ConsolidationResult copySubordinateRows(
    const framework::consolidation::OrgTree& tree, db::Table& report,
    const framework::report::ReportCondition& condition, int op);

// The older annexes: the subordinates' rows (the last subordinate first) go each into the first own row
// of its number, over `amounts`, an own -1 kept and a subordinate's -1 adding nothing; a number the report
// lacks is left out, listed in the result. With `joinNames` adding puts ", " and the subordinates' names
// after the own one and taking away leaves the own name as it was typed. Then is_sum flips on every row.
// Unchanged, with nothing written, without subordinates or without own rows.
framework::consolidation::ConsolidationResult mergeSubordinatesByRowNumber(
    const framework::consolidation::OrgTree& tree, db::Table& report,
    const framework::report::ReportCondition& condition, std::span<const std::string> amounts, bool joinNames,
    int op);

}  // namespace pelt::reports::annual
