#pragma once
// The reports of the direct subordinate organisations, read from their own report databases for the
// prints across subordinates.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/print/consolidated_lines.h"
#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"

namespace pelt::reports::treasury::prints {

using print::SubordinateReport;

// The rows of `condition` that a print shows of one subordinate's report table (opened read-only).
using ShownRows = std::function<std::vector<db::Record>(const db::Table& report,
                                                        const framework::report::ReportCondition& condition)>;

// The direct subordinates of the current organisation that have an org row and a folder of their own
// (one in its parent's folder is the parent's data), in hierarchy order, each
// with the rows of its report table `decl` that satisfy `condition` (as stored, or as `shown` gives
// them), ordered by `kpk` then `nstr` (`byKpk`) or by `nstr`. With `replace` each subordinate's rows
// pass through its own KEKV replacement pairs before they are handed back. A subordinate whose database
// or table cannot be opened stops it with db::DbError.
std::vector<SubordinateReport> subordinateReports(const framework::consolidation::OrgTree& tree,
                                                  const db::TableDecl& decl,
                                                  const framework::report::ReportCondition& condition,
                                                  bool byKpk, bool replace, const ShownRows& shown = {});

}  // namespace pelt::reports::treasury::prints
