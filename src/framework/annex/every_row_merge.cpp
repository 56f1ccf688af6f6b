/*
 * Sets up the framework's adding for reports with repeated row numbers and leaves the walk over
 * the subordinates to do_sum_uorg. The row arithmetic is SameRowSum; a pairing, when given, is
 * wrapped around it as a filter. The fields to be read from a subordinate are listed beforehand,
 * so a pairing that needs another field needs it added to that list too.
 */
#include "framework/annex/every_row_merge.h"

#include <vector>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/same_row_sum.h"

namespace pelt::framework::annex {

consolidation::ConsolidationResult mergeEverySubordinate(const consolidation::OrgTree& tree,
                                                         db::Table& report,
                                                         const report::ReportCondition& condition,
                                                         std::span<const std::string> columns, int op,
                                                         const RowPairing& pairs) {
    std::vector<std::string> amounts(columns.begin(), columns.end());
    // What the merge and a pairing read of a subordinate's row besides its number: its period kind and
    // the columns.
    std::vector<std::string> reads = amounts;
    // Requested only where the report's table declares the field, as not every table has it.
    if (report.decl().find("m_k") != nullptr) reads.emplace_back("m_k");
    consolidation::OpenReport open{
        .report = report,
        .selection = {.condition = condition},
        .carryUp = report::CarryUp{.policy = report::CarryPolicy::Merge, .key = {"nstr"}},
        .hookReads = std::move(reads),
        .intoEveryRow = true};
    const consolidation::SameRowSum sum(std::move(amounts));
    consolidation::RowHook hook = sum;
    // The outer call binds the sum to the two layouts, the inner one runs for a pair of rows. The
    // pairing is asked first, so a refused pair never reaches the sum and the own row stays as it
    // was. Both are captured by value, so the hook does not depend on the caller's objects.
    if (pairs)
        hook = [sum, pairs](const db::Layout& target, const db::Layout& source) -> consolidation::RowMerge {
            return [merge = sum(target, source), pairs](db::Record& own, const db::Record& from, int op) {
                return pairs(own, from) && merge(own, from, op);
            };
        };
    return consolidation::do_sum_uorg(tree, open, hook, op);
}

}  // namespace pelt::framework::annex
