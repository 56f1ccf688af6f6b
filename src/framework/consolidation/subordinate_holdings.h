#pragma once
// Whether the direct subordinates of the current organisation hold a report at all, asked before the
// subordinates are added so that adding nothing is said rather than done silently.
#include "framework/consolidation/org_links.h"
#include "framework/report/report_condition.h"
#include "platform/db/table_decl.h"

namespace pelt::framework::consolidation {

// True when a direct subordinate of the tree's current organisation has a row of `condition` in its copy
// of the table `decl`. A subordinate working in the current organisation's own folder is left out, as
// adding leaves it out. A database that cannot be read, or lacks the table, throws ConsolidationError
// naming the organisation.
bool anySubordinateHolds(const OrgTree& tree, const db::TableDecl& decl,
                         const report::ReportCondition& condition);

}  // namespace pelt::framework::consolidation
