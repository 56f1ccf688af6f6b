/*
 * Describes a keyed merge to the framework's adding and lets do_sum_uorg carry it out. The same
 * key goes to the carry-up and to SameRowSum, so both must keep matching rows alike. Rows missing
 * from the report are built by a callback, which needs its source fields among the declared reads;
 * kTaken serves both lists.
 */
#include "framework/annex/key_merge.h"

#include "framework/consolidation/same_row_sum.h"

namespace pelt::framework::annex {

namespace consolidation = framework::consolidation;

consolidation::ConsolidationResult mergeByKey(const consolidation::OrgTree& tree, db::Table& table,
                                              const report::ReportCondition& report, const KeyMerge& merge,
                                              int op) {
    // What an appended row takes of the subordinate's row besides the amounts it merges.
    static const std::vector<std::string> kTaken = {"nstr", "kpk", "kekv", "cname"};
    std::vector<std::string> reads = merge.amounts;
    reads.insert(reads.end(), kTaken.begin(), kTaken.end());
    consolidation::OpenReport open{
        .report = table,
        .selection = {.condition = report},
        .carryUp =
            framework::report::CarryUp{.policy = framework::report::CarryPolicy::Merge, .key = merge.key},
        .hookReads = reads};
    if (merge.appendMissing)
        open.missingRow = [&](const db::Record& source) {
            db::Record row = table.blank();
            for (const auto& [field, value] : report.equalValues()) row[field] = value;
            for (const std::string& field : kTaken) row[field] = source[field];
            row["is_sum"] = false;
            // Amounts start at zero in the column's own scale because the merge then adds or
            // subtracts the subordinate's values; copying them here would count them twice.
            for (const std::string& field : merge.amounts)
                row[field] = db::Decimal::fromMantissa(0, table.decl().field(field).decimals);
            return row;
        };
    return consolidation::do_sum_uorg(tree, open, consolidation::SameRowSum(merge.amounts, merge.key), op);
}

}  // namespace pelt::framework::annex
