/*
 * Translates the list settings into a carry-up rule and passes it to the framework, which appends
 * or removes the rows. No row hook is given, since rows are carried whole and not summed.
 */
#include "framework/annex/list_consolidation.h"

#include "platform/text/trim.h"

namespace pelt::framework::annex {

report::CarryUp ListAppend::carry() const {
    return {.policy = renumber ? report::CarryPolicy::Copy : report::CarryPolicy::Append,
            .leftOut = {totalRow},
            .fromOrg = fromOrg,
            .numberStep = step,
            .namedBy = namedBy};
}

consolidation::ConsolidationResult consolidateList(const consolidation::OrgTree& tree, db::Table& report,
                                                   const report::ReportCondition& condition,
                                                   const ListAppend& list, int op) {
    consolidation::OpenReport open{
        .report = report, .selection = {.condition = condition}, .carryUp = list.carry()};
    return consolidation::do_sum_uorg(tree, open, {}, op);
}

bool holdsSubordinateRows(const db::Table& report, const report::ReportCondition& condition,
                          const ListAppend& list) {
    // The subordinate field tells appended rows from own ones. It is trimmed first, so a field of
    // blanks counts as an own row, and the first filled one settles the answer.
    for (const db::Record& row : report.fetch(condition.toQuery(report.decl())))
        if (!text::trimBlanks(row[list.fromOrg].text()).empty()) return true;
    return false;
}

}  // namespace pelt::framework::annex
