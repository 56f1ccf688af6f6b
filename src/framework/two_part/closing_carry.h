#pragma once
// Last year's closing amounts carried into this year's report: per row number, a column of the rows of
// last year's report goes into another column of the report's rows of that number.
#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::framework::two_part {

// Last year's report: 31 December of the year before, the same type and KPK (and budget kind where the
// table has one).
report::ReportCondition lastYearsReport(const report::ReportIdentity& id, const db::TableDecl& decl);

// `into` of the rows of `shown` takes `from` of the `lastYear` row of the same number (of several, the
// last in row-number order), a cross mark as it stands; only the numbers `takes` accepts (none: every
// one). One transaction.
void carryClosing(db::Table& table, const report::ReportCondition& shown,
                  const report::ReportCondition& lastYear, std::string_view from, std::string_view into,
                  const std::function<bool(std::int64_t)>& takes = {});

}  // namespace pelt::framework::two_part
