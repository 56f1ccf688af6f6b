#pragma once
// Insertion of the parent KEKV rows that a report lacks.
#include <cstdint>

#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::report {

// For every row of `condition` (every row when empty), inserts each missing parent code of the row's
// code (2281: 2000, 2200, 2280) with the row's kpk and datvz and report type `aditp`; a code of fewer
// than `digits` digits has none. Nothing happens when the table has no kekv field. Gives the number of
// rows inserted.
int do_correct_m(int digits, db::Table& table, std::int64_t aditp, const ReportCondition& condition = {});

}  // namespace pelt::framework::report
