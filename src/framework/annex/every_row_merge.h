#pragma once
// Merging the direct subordinates' reports into a report whose row numbers may repeat, on the framework's
// adding: each subordinate row goes into every own row of its number, a crossed own cell staying and a
// crossed subordinate cell adding nothing; is_sum toggles on the report's rows. A sum wider than its field
// stops the merge naming the subordinate before anything is written; the writing is one transaction.
#include <functional>
#include <span>
#include <string>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/org_links.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::annex {

// Whether a subordinate row may go into an own row of its number; every pair may without one. Of the
// subordinate row only nstr, kekv, m_k and the merged columns are read.
using RowPairing = std::function<bool(const db::Record& own, const db::Record& subordinate)>;

// op 0 adds, any other value subtracts. Unchanged, changing nothing, without subordinates; a subordinate
// that cannot be read throws consolidation::ConsolidationError naming it. A subordinate's row whose number
// no own row holds is listed as unmatched (with its KEKV where the table has one) and adds nothing.
consolidation::ConsolidationResult mergeEverySubordinate(const consolidation::OrgTree& tree,
                                                         db::Table& report,
                                                         const report::ReportCondition& condition,
                                                         std::span<const std::string> columns, int op,
                                                         const RowPairing& pairs = {});

}  // namespace pelt::framework::annex
