#pragma once
// Adding the direct subordinates' reports into the open report or taking them out again
// (do_sum_uorg), and carrying the totals up to every ancestor (do_sum_org_all). Each operation reads
// everything it needs first and writes in one transaction over every database it changes: an
// organisation whose database is missing or locked stops it with a message naming the organisation
// and nothing is written.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/consolidation/report_rows.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

class ConsolidationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// do_uorg_sum_repl: combines `source` into `target` when they are the same report row (op 0 adds, any
// other value subtracts) and answers true; otherwise answers false and changes nothing.
using RowHook = std::function<bool(db::Record& target, const db::Record& source, int op)>;

// The open report of the window.
struct OpenReport {
    db::Table& report;
    const db::Table* zamKekv = nullptr;  // the current organisation's pairs
    RowSelection selection;
};

struct UnmatchedRow {
    std::string org;
    std::int64_t nstr = 0;
    std::int64_t kekv = 0;
};

struct ConsolidationResult {
    bool changed = false;  // false when there was nothing to read
    std::vector<UnmatchedRow> unmatched;
    // The one message listing the rows no report row took; empty when there are none.
    std::string message() const;
};

// Adds (op 0) or subtracts the direct subordinates' rows into the open report and toggles is_sum on
// its rows. Without a subordinate, or with an empty report, nothing is read or written.
ConsolidationResult do_sum_uorg(const OrgTree& tree, OpenReport& open, const RowHook& hook, int op);

// is_sum of the first row of the report; false when it has none.
bool is_uorg_sum(const db::Table& report, const report::ReportCondition& condition);

// Rebuilds the report of the parent and of every further ancestor as the sum of its children's: the
// ancestor's rows of the report are replaced by one row per row number its children hold, carrying
// their amounts summed and is_sum set.
ConsolidationResult do_sum_org_all(const OrgTree& tree, OpenReport& open, const RowHook& hook);

}  // namespace pelt::framework::consolidation
