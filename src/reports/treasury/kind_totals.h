#pragma once
// The totals that the forms keeping material kinds share ahead of their own rules for an ordinary
// report: the sum of all types, the kind "Підсумок" and the special-account sum of one kind.
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury {

// Runs the summary case that applies to the window's report; false: an ordinary report, nothing done.
// With `summaryByRecipients` the sum of all types takes the window's recipients flag only.
bool kindTotals(TreasuryForm& f, db::Table& t, const framework::report::ReportCondition& shown,
                bool summaryByRecipients);

}  // namespace pelt::reports::treasury
