#pragma once
// "СводСтр" of annex 6: one line per row of every direct subordinate's same report through layout
// "ad_15y_1", sorted by row number.
#include <optional>

#include "framework/consolidation/org_links.h"
#include "framework/print/print_job.h"

namespace pelt::reports::self_supporting {

class FixedRuleReport;

// The sheet of the open report: "Нет данных" shown and nullopt without direct subordinates; the
// question whether to print empty lines asked, No dropping every row number whose lines hold only 0 or
// -1. A subordinate that cannot be read throws db::DbError.
std::optional<print::PrintJob> annexSixSheet(FixedRuleReport& report,
                                             const framework::consolidation::OrgTree& tree);

}  // namespace pelt::reports::self_supporting
