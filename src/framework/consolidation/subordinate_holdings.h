#pragma once
// Whether the direct subordinates of the current organisation hold a report at all, asked before the
// subordinates are added so that adding nothing is said rather than done silently.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/report/report_condition.h"
#include "platform/db/table_decl.h"
#include "platform/text/date.h"

namespace pelt::framework::consolidation {

// One report asked about: its table and the condition of its rows.
struct HeldReport {
    const db::TableDecl& decl;
    report::ReportCondition condition;
};
// Adding (op 0) where `subordinates` are some but none of them has a row of any of `reports` in its copy
// of the table: nothing is to be added. Without any subordinate there is nothing to ask about, and false.
// A subordinate whose report database is `ownReportDb` works in the reader's own folder and is left out,
// as adding leaves it out. A database that cannot be read, or lacks a table, throws ConsolidationError
// naming the organisation.
bool addsNothing(const std::vector<OrgLink>& subordinates, const std::filesystem::path& ownReportDb, int op,
                 const std::vector<HeldReport>& reports);
// The same over the direct subordinates of the tree's current organisation.
bool addsNothing(const OrgTree& tree, int op, const std::vector<HeldReport>& reports);

// Said when adding finds that no subordinate holds the report of `period` ("30/09/2026", "2026 рік");
// `totalled` when the report's own rows were totalled instead.
std::string noSubordinateReportText(std::string_view period, bool totalled);
// Shows noSubordinateReportText under the consolidation's title, for the report of `date` or of `year`.
void sayNoSubordinateReport(const text::Date& date, bool totalled);
void sayNoSubordinateReport(int year, bool totalled);

}  // namespace pelt::framework::consolidation
