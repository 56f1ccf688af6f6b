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
// database).
framework::annex::AnnexHooks annex30Hooks();

// The total row: walking up from the highest row number, the cells above 0 of the KEKV rows are summed
// into the first row of KEKV 0 met, whose negative (crossed) cells stay; rows above it are not looked
// at. A column with nothing above 0 writes 0. One transaction.
void annex30Totals(db::Table& table, const framework::report::ReportCondition& report);

// The report of type 3: for each row number, the amounts of the same KPK and date summed over the
// report types whose class in `adiTp` is neither 0 nor 3, written into this report's first row of that
// number, its crossed cells kept. Runs after the total row. One transaction.
void annex30TypeThree(db::Table& table, const framework::report::ReportCondition& report,
                      const framework::report::ReportIdentity& id, const db::Table& adiTp);

}  // namespace pelt::reports::balance
