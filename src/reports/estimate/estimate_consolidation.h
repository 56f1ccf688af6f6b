#pragma once
// Adding the direct subordinates' estimates into the editor's estimate and taking them out again:
// a row pairs with the subordinate's row of the same year, KPK, KEKV, consolidation number, change mark
// and change identity, and takes at most one row of each subordinate; every amount is combined,
// cross-marked cells (-1) left.
#include <string>
#include <vector>

#include "framework/consolidation/consolidation.h"
#include "reports/estimate/estimate_editor.h"

namespace pelt::reports::estimate {

// The 51 amounts combined: summe, summel, summep and their fields 1 to 16.
const std::vector<std::string>& estimateAmounts();

// The estimate's rows are one row by myear, kpk, kekv, num, zminflag and the change's identity.
framework::report::CarryUp estimateCarryUp();

// Adds (op 0) or subtracts the subordinates' rows and inverts is_sum of the estimate's rows. Adding into
// an estimate whose first row already holds its subordinates, or subtracting from one whose first row
// does not, changes nothing. A missing or unreadable subordinate is a ConsolidationError naming it,
// with nothing written.
framework::consolidation::ConsolidationResult sumSubordinates(const framework::consolidation::OrgTree& tree,
                                                              const EstimateEditor& editor, int op);
// Adding where the current organisation has subordinates but none of them holds an estimate of the
// editor's type, report and year: nothing is to be added. Throws as sumSubordinates does.
bool addsNothing(const framework::consolidation::OrgTree& tree, const EstimateEditor& editor, int op);

}  // namespace pelt::reports::estimate
