#pragma once
// The all-KPK build and the adding and subtracting of the direct subordinates' reports.
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "reports/energy/energy_report.h"

namespace pelt::reports::energy {

// Rebuilds the all-KPK report of `date` (its rows must be seeded) from the reports of the programmes
// above 0: every cell not -1 becomes the sum of the programmes' cells of its row number (a crossed
// one adds nothing), the tariff (the mean above 0 of the layout's declaration) their hierarchical mean,
// the level of settlements recomputed from the summed settlements and consumption.
// One transaction;
// nothing when the date has no all-KPK rows.
void buildAllKpk(const ReportTables& t, const text::Date& date);

enum class SumOp { Add, Subtract };

// Merges the subordinates' rows into the report (each into its first row of the same number in key
// order; an own -1 stays, a subordinate's -1 adds nothing), sets the tariff to the subordinates' mean above
// 0 (the own tariff kept and given back on subtracting) and recomputes the level of settlements from the
// merged figures (the own value kept and given back likewise) as the layout declares, and toggles
// is_sum, in one transaction. A row whose book row is marked deleted takes no part; a subordinate working
// in the report's own folder is counted once, as the report. A subordinate whose database is missing,
// locked or lacks a field is a ConsolidationError naming it.
struct SumOutcome {
    bool summed = false;   // is_sum of the report's first live row afterwards (false when it has none)
    std::string notAdded;  // the end message naming the subordinates' rows no report row took, or empty
};
SumOutcome sumSubordinates(const ReportTables& t, const ReportId& id,
                           const std::vector<framework::consolidation::OrgLink>& subordinates, SumOp op);
// Adding where `subordinates` are some but none of them holds the report of `id`: nothing is to be added. A
// subordinate whose database cannot be read is a ConsolidationError naming it.
bool addsNothing(const ReportTables& t, const ReportId& id,
                 const std::vector<framework::consolidation::OrgLink>& subordinates, SumOp op);

}  // namespace pelt::reports::energy
