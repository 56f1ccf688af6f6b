#pragma once
// The report over all types: per row number, the sums of the report's columns over the rows of every
// other report type of class 1 or 2 with the report's KPK and date.
#include <cstdint>
#include <set>
#include <span>
#include <string>

#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::framework::report {

// The report types whose rows an all-types report sums: class (`tp` of adi_tp) neither 0 nor 3.
std::set<std::int64_t> summedReportTypes(const db::Table& adiTp);

// Writes each sum into the shown rows of its number, their crossed cells kept. A crossed source cell
// adds nothing, marked rows do not count, the report's own type never adds into itself and numbers the
// report lacks are not added. One transaction.
void sumAllTypes(db::Table& table, const ReportCondition& shown, const db::Table& adiTp,
                 const ReportIdentity& id, std::span<const std::string> columns);

}  // namespace pelt::framework::report
