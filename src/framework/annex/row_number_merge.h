#pragma once
// The subordinates' same annex merged by row number, a row the report lacks appended (annexes 33, 27):
// each subordinate row, in its table's order, goes into the first own row of its number; an own -1 stays
// and a subordinate's -1 adds nothing. An appended row takes the row's number, KPK, KEKV and name, and
// later rows of that number meet it.
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::annex {

// Without `appendMissing` a subordinate's row of a number the report lacks is dropped.
// Adds (op 0) or takes back (any other op, appended rows negated) the direct subordinates' rows of
// `report` in `amounts`, then flips is_sum on every row of the report; one transaction. False, changing
// nothing, without subordinates; a subordinate that cannot be read throws
// consolidation::ConsolidationError naming it before anything is written.
bool mergeByRowNumber(const framework::consolidation::OrgTree& tree, db::Table& table,
                      const framework::report::ReportCondition& report,
                      const std::vector<std::string>& amounts, int op, bool appendMissing = true);

}  // namespace pelt::framework::annex
