#pragma once
// Adding the direct subordinates' balances into the open one or taking them out again. Each side's rows
// refer to its own row book, so rows pair by the row numbers their own books give them. Every
// subordinate is read before anything is written: a missing or unreadable one stops the merge with a
// message naming it.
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

// Merges `sub` into `own` when both book rows are data rows of the same number and neither row is
// deleted: each of beg, end and endr becomes own plus (op 0) or minus the subordinate's, a cell that
// is -1 on either side staying as it is. False, changing nothing, when they do not pair.
bool do_uorg_sum_repl(db::Record& own, const db::Record& sub, const BookRow* ownBook, const BookRow* subBook,
                      int op);

// Each own row takes the first row of each subordinate it pairs with.
void mergeSubordinates(std::vector<db::Record>& own, const BalanceBooks& ownBooks,
                       const std::vector<SubordinateBalance>& subordinates, int op);

}  // namespace pelt::reports::balance
