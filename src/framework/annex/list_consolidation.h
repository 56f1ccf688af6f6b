#pragma once
// Appending the direct subordinates' rows of a list annex to the open report and taking them out
// again. Each appended row records its subordinate, so taking out removes exactly those rows, never the
// organisation's own, and adding a subordinate again replaces its rows. The subordinates are read first,
// one at a time; a missing or unreadable one stops the operation with its name before anything is
// written, and the writing is one transaction.
#include <cstdint>
#include <string>

#include "framework/consolidation/org_links.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::annex {

struct ListAppend {
    std::string fromOrg = "uorg";  // the field naming the subordinate of an appended row
    bool renumber = true;          // step, 2*step, ... across subordinates; else their own numbers
    std::int64_t step = 10;
    std::int64_t totalRow = 9999;  // a subordinate's total row is never appended
    std::string namedBy = {};      // a text field a subordinate's row must fill to be appended; empty: none
};

// Gives false, changing nothing, when the organisation has no subordinates.
bool appendSubordinates(const consolidation::OrgTree& tree, db::Table& report,
                        const report::ReportCondition& condition, const ListAppend& list);
// Deletes the appended rows of the report; false when it held none.
bool removeSubordinates(db::Table& report, const report::ReportCondition& condition, const ListAppend& list);
// The report holds appended rows: it counts as consolidated.
bool holdsSubordinateRows(const db::Table& report, const report::ReportCondition& condition,
                          const ListAppend& list);

}  // namespace pelt::framework::annex
