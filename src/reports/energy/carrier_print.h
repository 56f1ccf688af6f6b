#pragma once
// The consolidated carrier print of the current layout: per picked book row, the lines of the direct
// subordinates' reports (read from their own folders), written as energo + suffix + .dbf with its
// reasons, then the template of the suffix run.
#include <functional>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "reports/energy/energy_prints.h"

namespace pelt::reports::energy {

struct Subordinate {
    framework::consolidation::OrgLink link;
    std::int64_t iord = 0;
};

// The direct subordinates of the tree's current organisation with their order numbers, in the tree's order;
// one working in the current folder is the current's own and is left out.
std::vector<Subordinate> subordinatesInOrder(const framework::consolidation::OrgTree& tree);

// `picked`: the keys of the row picker, each followed by ","; `keepEmpty` asks whether lines of zeros
// are printed, once, after the reading. "Нет данных" without subordinates. A subordinate whose
// database is missing or lacks a table stops the print, named, before any table is written.
void printCarriers(const ReportTables& own, const ReportId& id, const std::string& picked,
                   std::vector<Subordinate> subordinates, const std::function<bool()>& keepEmpty,
                   const PrintPlace& place);

// The per-carrier table of one key's lines (exposed for the tests).
struct CarrierLine {
    std::string orgName;
    std::int64_t iord = 0;
    std::int64_t bookRow = 0;
    std::int64_t kpk = 0;
    db::Record values;  // the subordinate's report row
};
PrintTable carrierTable(const std::vector<CarrierLine>& lines, const db::Record* ownBookRow,
                        const ReportId& id, const PrintPlace& place);

}  // namespace pelt::reports::energy
