#pragma once
// Annex 14's own arithmetic over the rows of one report (every programme of a date and type): the KEKV
// roll-up by digits within each programme with a total row per programme and one for the organisation,
// each row numbered from its programme and code; and the renumbering of "Коректувати".
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::reports::annexes {

// The code of the total rows, and the programme of the organisation's total.
inline constexpr std::int64_t kBranchTotalCode = 9999;

// Replaces the total rows; a parent code takes the sums of its child codes, a crossed cell adding
// nothing and never written. Rows are numbered programme × 1000 + code, the organisation's total row
// 99 999 999 999 + its code.
void totalBranchAccounts(db::Table& table, const framework::report::ReportCondition& report);

// Removes the empty rows 9000, 9900 and 9990 that stand only above a programme's total row (the
// correction adds them as the total code's parents); a code with other codes below it stays.
void dropTotalParents(db::Table& table, const framework::report::ReportCondition& report);

// Numbers the coded rows 10, 20, ... in programme and code order; each programme's code-0 row takes the
// number after its codes (added, named as the programme's total, when missing), and the organisation's
// row of programme 0 and code 0 the number after the last.
void renumberBranchAccounts(db::Table& table, const framework::report::ReportCondition& report);

}  // namespace pelt::reports::annexes
