#pragma once
// Annex 27 (form d_akb_y, table dod_akb_y): the debt connected with the accounts in bank branches by
// programme and KEKV, typed in with the bank's name, rolled up by KEKV into one total per programme and
// the institution total "Всього по установі: ".
#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_form.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::reports::balance {

// The declaration; the six amount headers carry the year of the report date.
framework::annex::AnnexDeclaration annex27(int year);
// Its totals and its consolidation by row number with the subordinates' unpaired rows appended.
framework::annex::AnnexHooks annex27Hooks();

// The totals: every total row (KEKV 9999) deleted, the KEKV roll-up by programme (a created row takes
// the bank of the last row it sums), the institution total with KPK 0 and the row numbers
// KPK x 1000 + KEKV (99999999000 + KEKV for KPK 0). One transaction.
void annex27Totals(db::Table& table, const framework::report::ReportCondition& report);

}  // namespace pelt::reports::balance
