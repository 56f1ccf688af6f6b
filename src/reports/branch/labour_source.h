#pragma once
// Reading the subordinates' labour rows from their branch databases through readSubordinateBranches,
// each row with the row code of its organisation's own book; any failure is a ConsolidationError naming
// the organisation.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "reports/branch/labour_consolidation.h"

namespace pelt::reports::branch {

struct LabourSourceRow {
    int nstr;  // 0 when the book row is missing
    db::Decimal plan;
    db::Decimal fakt;
    std::string cname;  // the name in the organisation's own book
};

// The live rows of `query` in each subordinate's work_zvit, handed to `take` in the subordinates' order.
// `ownFile` is the reader's own branch database: a subordinate working in its folder is the reader's own.
void readLabourRows(
    const std::vector<LabourSubordinate>& subordinates, const db::Query& query,
    const std::filesystem::path& ownFile,
    const std::function<void(const LabourSubordinate& sub, std::vector<LabourSourceRow> rows)>& take);

// The row code of a labour book row.
int rowCode(const db::Record& book);

}  // namespace pelt::reports::branch
