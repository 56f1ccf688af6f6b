#pragma once
// Insertion of the parent KEKV rows that a report lacks.
#include <cstdint>
#include <functional>

#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::report {

// The row number a parent code takes in the report (from the row book); none: the row takes none.
using ParentRowNumber = std::function<std::int64_t(std::int64_t code)>;

// For every row of `condition` (every row when empty), inserts each missing parent code of the row's
// code (2281: 2000, 2200, 2280) with the row's report key (kpk, datvz, d_m, m_k, oderg, tp where the
// table has them), report type `aditp` and the row number `rowNumber` gives; a parent counts as
// present when a row of `condition` holds it. A code of fewer than `digits` digits has none. Nothing
// happens when the table has no kekv field. Gives the number of rows inserted.
int do_correct_m(int digits, db::Table& table, std::int64_t aditp, const ReportCondition& condition = {},
                 const ParentRowNumber& rowNumber = {});

}  // namespace pelt::framework::report
