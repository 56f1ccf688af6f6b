#pragma once
// The subordinates' rows of annexes 22 and 23 taken into the open report. The subordinates are read
// first; one that cannot be read throws consolidation::ConsolidationError naming it before anything is
// written, and the writing is one transaction. Without subordinates both give false and change nothing.
#include <string>

#include "framework/consolidation/org_links.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::reports::annual {

// Annex 22: each subordinate's row (the last subordinate first) goes into the first own row of its account
// number `num`, compared as stored, and gives it its bank name; the total row 9999 merges only with the
// own total row. An account the report lacks is appended, numbered after the report's largest row, with
// the amount added (op 0) or taken away. An own -1 stays, a subordinate's -1 adds nothing. Then is_sum
// flips on every row.
bool mergeSubordinateAccounts(const framework::consolidation::OrgTree& tree, db::Table& report,
                              const framework::report::ReportCondition& condition, int op);

// Annex 23: the report's rows replaced by the subordinates' rows other than their total rows (the last
// subordinate first, in stored order), numbered 1, 2, ... across them and marked as taken from the
// subordinates.
bool rebuildFromSubordinates(const framework::consolidation::OrgTree& tree, db::Table& report,
                             const framework::report::ReportCondition& condition);

}  // namespace pelt::reports::annual
