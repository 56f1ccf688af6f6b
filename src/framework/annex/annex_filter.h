#pragma once
// The rows of one annex report: the condition of its filter kind and the key values a new row of the
// report takes.
#include "framework/annex/annex_declaration.h"
#include "framework/report/report_condition.h"

namespace pelt::framework::annex {

report::ReportCondition annexCondition(FilterKind kind, const report::ReportIdentity& id);

// The rows of every single programme (kpk above 0) under the other keys of the filter kind.
report::ReportCondition programmeRowsCondition(FilterKind kind, const report::ReportIdentity& id);

}  // namespace pelt::framework::annex
