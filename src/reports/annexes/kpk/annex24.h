#pragma once
// Annex 24 (form d_16 on table dod_16): the accounts in foreign currency with their balances by fund,
// a free list closed by the row "Разом" (9999); the subordinates' rows appended as copies that record
// their organisation. -1 is an amount like any other.
#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_form.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::reports::annexes::kpk {

framework::annex::AnnexDeclaration annex24();
// Its totals (annex24Totals).
framework::annex::AnnexHooks annex24Hooks();

// Every row's special fund sfall = s1 + s2 + inw and balance vsego = zfall + sfall; then the ten amounts
// of the rows other than the total summed into the total row, whose KPK becomes -1 and whose names and
// number stay; without one it is appended as "Разом", number 9999. One transaction.
void annex24Totals(db::Table& table, const framework::report::ReportCondition& report);

}  // namespace pelt::reports::annexes::kpk
