#pragma once
// The direct subordinates' rows of one report, read before anything is written: each subordinate's
// copy of the report table opened read-only by path, one at a time.
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table_decl.h"

namespace pelt::framework::annex {

struct SubordinateRows {
    consolidation::OrgLink org;
    std::vector<db::Record> rows;  // in the subordinate's table order
};

// The table's fields but `left` (a field the subordinates' own copies need not have).
db::TableDecl readDeclWithout(const db::TableDecl& decl, const std::string& left);

// From the last subordinate found to the first; empty without subordinates. A subordinate whose database
// or table is missing or cannot be read throws consolidation::ConsolidationError naming it.
// `fields`, where given, are the only ones read (the others left empty).
std::vector<SubordinateRows> readSubordinates(const consolidation::OrgTree& tree, const db::TableDecl& read,
                                              const report::ReportCondition& condition,
                                              const std::vector<std::string>& fields = {});

}  // namespace pelt::framework::annex
