#pragma once
// Adding the direct subordinates' value rows of the same date into a branch report, or taking them out
// again: each subordinate row goes into the first row of the date, in key order, with its row number;
// a row number the report lacks is left. A cell holding -1 stays; a subordinate's -1 adds nothing.
// Then is_sum flips on every row of the date. Every subordinate is read before anything is written, and
// the writes are one transaction; a subordinate whose branch database is missing, locked or lacks the
// table stops the operation with its name.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/text/date.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

// A subordinate's row of the date: its row number and its values in the order asked for.
struct IncomingRow {
    int nstr;
    std::vector<db::Decimal> values;  // a field the subordinate lacks reads 0
};

// Runs after the merge, before the write: every subordinate row in row-number order, and the report's
// rows of the date in key order holding the merged values, which it may change further.
using AfterMerge =
    std::function<void(std::span<const IncomingRow> incoming, std::vector<db::Record>& rows, int op)>;

// op 0 adds, 1 subtracts. False, and nothing written, without a subordinate. Throws
// framework::consolidation::ConsolidationError naming the subordinate it stopped at.
bool sumSubordinates(db::Container& branch, std::string_view table, std::span<const std::string_view> values,
                     text::Date date, const std::vector<framework::consolidation::OrgLink>& subordinates,
                     int op, const AfterMerge& afterMerge = {});

}  // namespace pelt::reports::branch
