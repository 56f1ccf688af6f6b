#pragma once
// "На початок року" of annex 13: the start-of-year balances from the previous year's annual annex 19.
#include <string>

#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::reports::annexes {

// Every row of the open report takes b_d and b_k from d_er and k_er of the row with its number in
// `annex19` (form_dod32y) of the report type dated 31 December of the year before; copied as they stand,
// a cross mark included. Rows without a counterpart keep theirs. One transaction; gives the rows changed.
// `debit` and `credit` name the opening columns of the report filled.
int fillStartOfYear(db::Table& annex13, const framework::report::ReportCondition& report,
                    const db::Table& annex19, const framework::report::ReportIdentity& id,
                    const std::string& debit = "b_d", const std::string& credit = "b_k");

}  // namespace pelt::reports::annexes
