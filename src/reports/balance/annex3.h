#pragma once
// Annex 3 (form d_groshi_y, table dod_groshi_y): the cash flows of the year on the row book's lines of
// `groshiy`: opening balance, balance transferred and received, receipts, cash expenditure and the
// closing balance computed from them; rows 100, 200, 210, 220, 300 and 400 total their detail rows.
#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_form.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::reports::balance {

framework::annex::AnnexDeclaration annex3();
// Its totals, then for report type 3 the sums of the other types (adi_tp of the report database).
framework::annex::AnnexHooks annex3Hooks();

// The group totals from the detail rows (a crossed cell or an absent row counts 0): 100, 200 and 300 in
// every working column, 210 and 220 in the receipts `c3` only, 400 from the totals of the groups whose
// total row is present. Each is written whole, 0 included, into its row's uncrossed cells. Then every
// row's closing balance c6 = c1 - c2 + c7 + c3 - c5, unless c6 is crossed. One transaction.
void annex3Totals(db::Table& table, const framework::report::ReportCondition& report);

}  // namespace pelt::reports::balance
