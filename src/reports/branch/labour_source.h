#pragma once
// Reading another organisation's labour rows from its branch database: opened read-only after a check
// that it exists and is not the reader's own, every statement in one read transaction, each row with the
// row code of its own book; any failure is a ConsolidationError naming the organisation.
#include <filesystem>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"

namespace pelt::reports::branch {

struct LabourSourceRow {
    int nstr;  // 0 when the book row is missing
    db::Decimal plan;
    db::Decimal fakt;
    std::string cname;  // the name in the organisation's own book
};

// The live rows of `query` in the organisation's work_zvit. `ownFile` is the reader's own branch
// database, which a subordinate working in the same folder would add into itself.
std::vector<LabourSourceRow> readLabourRows(const framework::consolidation::OrgLink& org,
                                            const db::Query& query, const std::filesystem::path& ownFile);

// The row code of a labour book row.
int rowCode(const db::Record& book);

}  // namespace pelt::reports::branch
