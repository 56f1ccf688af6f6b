#pragma once
// Adding the direct subordinates' labour reports of the same date into the organisation's, or taking
// them out again, through the framework's do_sum_uorg over each subordinate's branch database: rows
// matched by each side's own book row code (a row of a missing or deleted book row takes no part), the
// own pair and the subordinate's kind pair changed, row 15 from shafts only (or from a subordinate whose
// row holds its own subordinates' sums), the ratio rows reckoned
// again and is_sum flipped on every row that took part, in one transaction. A subordinate whose branch
// database is missing, locked or lacks a labour table stops the operation with its name; one working in
// the organisation's own folder is counted once, as the organisation.
#include <filesystem>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "platform/text/date.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

struct LabourSubordinate {
    framework::consolidation::OrgLink org;
    int kind = 0;  // TYPE_ORG
};

// The direct children of the tree's current organisation in hierarchy order (in the order of their iord
// when `byIord`), each with its TYPE_ORG.
std::vector<LabourSubordinate> labourSubordinates(const framework::consolidation::OrgTree& tree,
                                                  bool byIord = false);

// op 0 adds, 1 subtracts. False, and nothing written, when the report of the date is empty or there is
// no subordinate to add. Throws framework::consolidation::ConsolidationError naming the subordinate it stopped
// at; nothing is written then.
bool consolidateLabour(db::Container& branch, text::Date date,
                       const std::vector<LabourSubordinate>& subordinates, int op);

}  // namespace pelt::reports::branch
