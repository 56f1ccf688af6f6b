#pragma once
// The unemployment-insurance fund report (table straxx): its part windows, the cells carried from the
// previous quarter's report, the totals with their row-21 check and the print.
#include <string>

#include "framework/record_set/record_set_decl.h"

namespace pelt::reports::payroll::funds {

const framework::record_set::RecordSetDecl& straxxDecl();

// The totals of one record, after the carry-over; the check message when row 21 and rows 22 to 26 differ.
std::string straxxTotals(db::Record& record);

inline constexpr const char* kRow21Check = "Строка 21 и сумма строк 22+23+24+25+26 - не равны";

}  // namespace pelt::reports::payroll::funds
