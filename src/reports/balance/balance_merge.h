#pragma once
// Adding the direct subordinates' balances into the open one or taking them out again, and reading them
// for the prints. Each side's rows refer to its own row book, so rows pair by the row numbers their own
// books give them. A missing or unreadable subordinate stops the merge with a message naming it before
// anything is written.
#include <functional>
#include <string_view>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "reports/balance/balance_books.h"

namespace pelt::reports::balance {

struct SubordinateBalance {
    framework::consolidation::OrgLink org;
    BalanceBooks books;
    std::vector<db::Record> rows;  // the rows of the open report's date, kind and KPK
};

// The direct subordinates of the tree's current organisation with their rows of `report`; throws
// ConsolidationError naming the one that cannot be read.
std::vector<SubordinateBalance> readSubordinates(const framework::consolidation::OrgTree& tree,
                                                 const framework::report::ReportCondition& report);

// Runs `step` over the tree of the organisation the application has open; a failure to read it or a
// subordinate is shown under `title`.
void withCurrentTree(std::string_view title,
                     const std::function<void(const framework::consolidation::OrgTree&)>& step);

// Adds (op 0) or subtracts the direct subordinates' balances into the rows of `report` in `table` on the
// framework's adding, and flips is_sum on them. Rows pair when both are data rows of their own books with
// the same number and neither is deleted; each own row takes the first row of each subordinate it pairs
// with, a cell that is -1 on either side staying as it is. A sum wider than its field stops it naming the
// subordinate, the book row and the field, with nothing written. False, changing nothing, without rows
// or subordinates.
bool sumSubordinateBalances(const framework::consolidation::OrgTree& tree, db::Table& table,
                            const framework::report::ReportCondition& report, int op);

}  // namespace pelt::reports::balance
