#pragma once
// The totals of an annex report: a total row found by name or by number 9999 holding the sums of the
// other rows, or fixed total rows summing given rows; one transaction.
#include "framework/annex/annex_declaration.h"
#include "framework/annex/cross_rule.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::annex {

void applyTotals(db::Table& table, const report::ReportCondition& report, const Totals& totals,
                 const CrossRule& rule);

}  // namespace pelt::framework::annex
