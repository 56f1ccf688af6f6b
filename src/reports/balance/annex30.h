#pragma once
// Annex 30 (form d_30, table form_dod30): own revenues approved, received and above plan, and where
// the revenues above plan went, by KEKV line of the row book's `rad_dod21`.
#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_form.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::reports::balance {

framework::annex::AnnexDeclaration annex30();
// Its totals: the total row, then for report type 3 the sums of the other types (adi_tp of the report
// database, sumOtherReportTypes).
framework::annex::AnnexHooks annex30Hooks();

// The total row: walking up from the highest row number, the cells above 0 of the KEKV rows are summed
// into the first row of KEKV 0 met, whose negative (crossed) cells stay; rows above it are not looked
// at. A column with nothing above 0 writes 0. One transaction.
void annex30Totals(db::Table& table, const framework::report::ReportCondition& report);

}  // namespace pelt::reports::balance
