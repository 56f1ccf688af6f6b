#pragma once
// Appending the direct subordinates' rows of a list annex to the open report and taking them out
// again, through the framework's adding: each appended row records its subordinate, so taking out removes
// exactly those rows, never the organisation's own, and adding again replaces them.
#include <cstdint>
#include <string>

#include "framework/consolidation/consolidation.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::framework::annex {

struct ListAppend {
    std::string fromOrg = "uorg";  // the field naming the subordinate of an appended row
    bool renumber = true;          // step, 2*step, ... after the own rows; else their own numbers
    std::int64_t step = 10;
    std::int64_t totalRow = 9999;  // a subordinate's total row is never appended
    std::string namedBy = {};      // a text field a subordinate's row must fill to be appended; empty: none

    report::CarryUp carry() const;
};

// Appends (op 0) the subordinates' rows afresh or takes them out; nothing changed without subordinates
// when appending.
consolidation::ConsolidationResult consolidateList(const consolidation::OrgTree& tree, db::Table& report,
                                                   const report::ReportCondition& condition,
                                                   const ListAppend& list, int op);
// The report holds appended rows: it counts as consolidated.
bool holdsSubordinateRows(const db::Table& report, const report::ReportCondition& condition,
                          const ListAppend& list);

}  // namespace pelt::framework::annex
