#pragma once
// The all-types report: per row number, the sums of the report's columns over the rows of every other
// report type of class 1 or 2 with the report's KPK and date (its own rows never add into themselves).
#include <cstdint>
#include <set>
#include <span>
#include <string>

#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::reports::annual {

// The report types whose rows the all-types report sums: class (`tp` of adi_tp) neither 0 nor 3.
std::set<std::int64_t> summedTypes(const db::Table& adiTp);

// Writes each sum into the shown rows of its number, a crossed cell excepted; a stored -1 counts as -1,
// marked rows do not count, numbers the report lacks are not added. One transaction.
void sumAllTypes(db::Table& table, const framework::report::ReportCondition& shown, const db::Table& adiTp,
                 const framework::report::ReportIdentity& id, std::span<const std::string> columns);

}  // namespace pelt::reports::annual
