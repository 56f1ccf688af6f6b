#pragma once
// The accident-insurance fund report (table strax): its part windows, the cells carried from the previous
// quarter's report, the totals and the prints.
#include "framework/record_set/record_set_decl.h"

namespace pelt::reports::payroll::funds {

const framework::record_set::RecordSetDecl& straxDecl();

// The totals of one record, after the carry-over; no check.
std::string straxTotals(db::Record& record);

}  // namespace pelt::reports::payroll::funds
