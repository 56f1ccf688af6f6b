#pragma once
// Lookups of report rows used wherever a row is inserted only when it is missing.
#include <cstdint>

#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::report {

// Whether the table holds an unmarked row with that KPK and code.
bool IsKekvInVuz(std::int64_t code, const db::Table& table, std::int64_t kpk);
// Whether the table holds an unmarked row with that row number among the rows of `condition`.
bool IsStrInVuz(std::int64_t nstr, const db::Table& table, const ReportCondition& condition = {});

}  // namespace pelt::framework::report
