#pragma once
// Reports matched by a code (kvk, the main-manager code, unless told): a row of another report goes into
// the first own row of its code in row-number order, or is appended when the report has none; the rows
// are then numbered 10, 20, ... by code. A total row (9999 in its total field) merges only into the own
// total row and keeps its number. With cross marks an own -1 stays and a source -1 adds nothing (an
// appended row gets 0 for it).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/annex/cross_rule.h"
#include "framework/consolidation/consolidation.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::reports::annexes::kpk {

struct KvkMerge {
    std::vector<std::string> amounts = {"n1", "n2", "n3", "n4"};
    framework::annex::CrossRule rule = {};
    std::int64_t totalRow = 9999;
    std::int64_t step = 10;
    std::string key = "kvk";          // the code rows match by
    std::string totalField = "nstr";  // the field holding totalRow on the total row
    bool copiesName = true;           // an appended row takes the source's cname
    // The all-programme sum: the rule of the own cells where it differs from `rule` (an own -1 kept while
    // a source -1 counts), and whether the programmes' total rows add into the own total row.
    std::optional<framework::annex::CrossRule> ownRule = {};
    bool totalsTakePart = false;
};

// Adds (op 0) or takes back the direct subordinates' same report, flips is_sum on every row and
// renumbers; one transaction. Every subordinate row finds or makes its row, so the result lists none left
// out; unchanged, with nothing written, without subordinates. A subordinate that cannot be read throws
// consolidation::ConsolidationError naming it, before anything is written.
framework::consolidation::ConsolidationResult mergeSubordinatesByKvk(
    const framework::consolidation::OrgTree& tree, db::Table& table,
    const framework::report::ReportCondition& report, const KvkMerge& merge, int op);

// The all-programme report (KPK -1) rebuilt from the single programmes' rows of its date and type, their
// total rows left out unless they take part: its amounts zeroed (cross marks kept), every own row of a
// source's code receiving the source, a code it lacks appended, then renumbered; one transaction.
void sumAllKpkByKvk(db::Table& table, const framework::report::ReportIdentity& id, const KvkMerge& merge);

}  // namespace pelt::reports::annexes::kpk
