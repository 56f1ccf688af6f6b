#pragma once
// The subordinates' same annex merged by a key of its rows (the row number, or programme and KEKV in the
// annexes numbered by them), on the framework's adding: each subordinate row, in its table's order, goes
// into the first own row of its key; an own -1 stays and a subordinate's -1 adds nothing; a sum wider than
// its field stops the merge naming the subordinate, row and field before anything is written. A row of a
// key the report lacks is appended with the row's number, KPK, KEKV and name, and later rows of that key
// meet it.
#include <string>
#include <vector>

#include "framework/consolidation/consolidation.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::annex {

struct KeyMerge {
    std::vector<std::string> amounts;
    std::vector<std::string> key = {"nstr"};
    bool appendMissing = true;  // else a subordinate's row of a key the report lacks is left out, listed
};

// Adds (op 0) or takes back (any other op, appended rows negated) the direct subordinates' rows of
// `report` in the merge's amounts, then flips is_sum on every row of the report; one transaction. The
// result lists the subordinates' rows left out (a key the report lacks without appendMissing, a row of
// the report's number holding another KEKV); unchanged, with nothing written, without subordinates. A
// subordinate that cannot be read throws consolidation::ConsolidationError naming it before anything is
// written.
framework::consolidation::ConsolidationResult mergeByKey(const framework::consolidation::OrgTree& tree,
                                                         db::Table& table,
                                                         const framework::report::ReportCondition& report,
                                                         const KeyMerge& merge, int op);

}  // namespace pelt::framework::annex
