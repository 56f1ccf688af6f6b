#include "reports/estimate/estimate_consolidation.h"

#include <memory>
#include <set>

#include "framework/consolidation/same_row_sum.h"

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
    return {.policy = framework::report::CarryPolicy::Merge, .key = {"myear", "kpk", "kekv", "num"}};
}

fc::ConsolidationResult sumSubordinates(const fc::OrgTree& tree, const EstimateEditor& editor, int op) {
    const framework::report::ReportCondition condition = estimateCondition(editor.choice());
    if (fc::is_uorg_sum(editor.table(), condition) == (op == 0)) return {};
    const framework::report::CarryUp carry = estimateCarryUp();
    // Prepared once per subordinate's table: a row of the estimate takes only the first of its rows.
    const fc::RowHook hook = [sum = fc::SameRowSum(estimateAmounts(), carry.key)](const db::Layout& target,
                                                                                  const db::Layout& source) {
        return [merge = sum(target, source), taken = std::make_shared<std::set<std::int64_t>>()](
                   db::Record& to, const db::Record& from, int sign) {
            if (taken->contains(to.recno()) || !merge(to, from, sign)) return false;
            taken->insert(to.recno());
            return true;
        };
    };
    fc::OpenReport open{.report = editor.table(),
                        .selection = {.condition = condition},
                        .m = framework::report::RowMode::SetByForm,
                        .carryUp = carry,
                        .hookReads = estimateAmounts()};
    return fc::do_sum_uorg(tree, open, hook, op);
}

}  // namespace pelt::reports::estimate
