#pragma once
// The rows of one annex report: the condition of its filter kind and the key values a new row of the
// report takes.
#include "framework/annex/annex_declaration.h"
#include "framework/report/report_condition.h"

namespace pelt::framework::annex {

report::ReportCondition annexCondition(FilterKind kind, const report::ReportIdentity& id);

// The fields and values the condition requires by equality: a row holding them is a row of the report.
db::FieldValues reportValues(const report::ReportCondition& condition);

}  // namespace pelt::framework::annex
