#pragma once
// Adding the direct subordinates' value rows of the same date into a branch report, or taking them out
// again, through the framework's do_sum_uorg over each subordinate's branch database: each subordinate
// row goes into the first row of the date, in key order, with its row number; a row number the report
// lacks is left. A cell holding -1 stays; a subordinate's -1 adds nothing. Then is_sum flips on every row
// that took part. The writes are one transaction; a subordinate whose branch database is missing, locked
// or lacks the table or a field stops the operation with its name, and one working in the report's own
// folder is counted once, as the report.
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/consolidation/combine_rule.h"
#include "framework/consolidation/org_links.h"
#include "platform/db/record.h"
#include "platform/text/date.h"
#include "reports/branch/weighted_quality.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

// A step after the merge over the rows that took part (in key order) and the subordinates' rows merged
// into them (in row-number order), told the operation (0 adds, 1 subtracts); it may change the `values`
// fields of the rows, which are then written with the merge.
using AfterMerge =
    std::function<void(std::vector<db::Record>& rows, std::span<const db::Record> incoming, int op)>;

struct SumSteps {
    // A row takes part only while its field `link` names a live row of the book `book` of its own
    // database; empty: every row of the date.
    std::string_view book = {};
    std::string_view link = {};
    // The quality cells of these rows are not summed but weighed by their volumes (weighQualities).
    std::optional<QualityRows> qualities = {};
    // The rows whose figures are the mean weighted by another row's volume (weighRows) over `weighed`.
    std::span<const framework::consolidation::CombineRule<int>> weightedRows = {};
    std::span<const std::string_view> weighed = {};
    AfterMerge afterMerge = {};
};

// op 0 adds, 1 subtracts. False, and nothing written, without a subordinate.
// Throws framework::consolidation::ConsolidationError naming the subordinate it stopped at.
bool sumSubordinates(db::Container& branch, std::string_view table, std::span<const std::string_view> values,
                     text::Date date, const std::vector<framework::consolidation::OrgLink>& subordinates,
                     int op, const SumSteps& steps = {});

}  // namespace pelt::reports::branch
