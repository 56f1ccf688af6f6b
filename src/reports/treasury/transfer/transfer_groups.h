#pragma once
// Report rows summed per KPK and KEKV, in ascending order of both, cross marks counted as 0.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::reports::treasury::transfer {

using GroupKey = std::pair<std::int64_t, std::int64_t>;  // kpk, kekv
using Groups = std::map<GroupKey, std::vector<db::Decimal>>;

// A cell as an amount: empty and the cross mark -1 give 0.
db::Decimal amountOf(const db::Record& record, std::string_view field);

// A whole-number field (kpk, kekv, nstr).
std::int64_t codeOf(const db::Record& record, std::string_view field);

// Sums, per group, what `contribution` gives for each row that matches `condition` and `admit`.
Groups sumGroups(const db::Table& table, const framework::report::ReportCondition& condition,
                 const std::function<bool(const db::Record&)>& admit,
                 const std::function<std::vector<db::Decimal>(const db::Record&)>& contribution);

}  // namespace pelt::reports::treasury::transfer
