#pragma once
// do_corr_for_x_parent: the cross marks put into the parent's copy of the report after the carry-up,
// by the rules of the parent folder's report catalogue.
#include <cstdint>
#include <string_view>

#include "framework/consolidation/org_links.h"
#include "framework/report/cross_marks.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

// The cross-mark rules of `table` in the report catalogue of the organisation's folder. A missing or
// unreadable catalogue is a ConsolidationError naming the organisation and ending in `outcome`.
report::CrossMarkRules crossMarkRulesOf(const OrgLink& org, std::string_view table, std::string_view outcome);

// Marks the rows of `condition` in the parent's copy of `ownReport`. The root marks its own report by
// the rules of its folder; an organisation outside the tree marks its own by `ownRules`. Gives the
// number of cells marked; a parent whose databases are missing is a ConsolidationError naming it.
int do_corr_for_x_parent(const OrgTree& tree, db::Table& ownReport, const report::ReportCondition& condition,
                         std::int64_t mk, const report::CrossMarkRules& ownRules);

}  // namespace pelt::framework::consolidation
