#pragma once
// A report as the form's totals leave it, worked out on a scratch copy: the prints show totalled figures
// of reports that their organisations have not totalled, and change no stored row.
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury {

// The rows of `selection` of `report` (a copy of the form's table: a subordinate's or the form's own)
// after the form's "+" with the form's settings, each KPK's report totalled by itself. The rows of the
// report date are copied into a scratch database of the temporary folder and totalled there.
std::vector<db::Record> totalledRows(const TreasuryForm& form, const db::Table& report,
                                     const framework::report::ReportCondition& selection);

}  // namespace pelt::reports::treasury
