#include "reports/estimate/estimate_consolidation.h"

#include "framework/consolidation/same_row_sum.h"
#include "framework/consolidation/subordinate_holdings.h"

namespace pelt::reports::estimate {

namespace fc = framework::consolidation;

const std::vector<std::string>& estimateAmounts() {
    static const std::vector<std::string> amounts = [] {
        std::vector<std::string> fields;
        for (const char* base : {"summe", "summel", "summep"}) {
            fields.emplace_back(base);
            for (int i = 1; i <= 16; ++i) fields.push_back(base + std::to_string(i));
        }
        return fields;
    }();
    return amounts;
}

framework::report::CarryUp estimateCarryUp() {
    // An approved row and the change rows of one code are rows of their own: the change mark and the
    // change's identity (set, date, number, reason) tell them apart.
    return {.policy = framework::report::CarryPolicy::Merge,
            .key = {"myear", "kpk", "kekv", "num", "zminflag", "kode_set", "dataiz", "cnum", "pidstava"}};
}

fc::ConsolidationResult sumSubordinates(const fc::OrgTree& tree, const EstimateEditor& editor, int op) {
    const framework::report::ReportCondition condition = estimateCondition(editor.choice());
    if (fc::is_uorg_sum(editor.table(), condition) == (op == 0)) return {};
    const framework::report::CarryUp carry = estimateCarryUp();
    // Prepared once per subordinate's table: a row of the estimate takes only the first of its rows.
    const fc::RowHook hook = [sum = fc::SameRowSum(estimateAmounts(), carry.key)](const db::Layout& target,
                                                                                  const db::Layout& source) {
        return fc::onePerReportRow(sum(target, source));
    };
    fc::OpenReport open{.report = editor.table(),
                        .selection = {.condition = condition},
                        .m = framework::report::RowMode::SetByForm,
                        .carryUp = carry,
                        .hookReads = estimateAmounts()};
    return fc::do_sum_uorg(tree, open, hook, op);
}

bool addsNothing(const fc::OrgTree& tree, const EstimateEditor& editor, int op) {
    return fc::addsNothing(tree, op, {{editor.table().decl(), estimateCondition(editor.choice())}});
}

}  // namespace pelt::reports::estimate
