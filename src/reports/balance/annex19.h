#pragma once
// Annex 19 (form d_32y, table form_dod32y): debit and credit balances at the start and the end of the
// year on the row book's lines of `dod32y`; rows 10, 30 and 130 sum their detail rows, row 140 every
// row but the details.
#include "framework/annex/annex_declaration.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::reports::balance {

framework::annex::AnnexDeclaration annex19();

// "Проставить на начало": d_b and k_b of the open report from d_er and k_er of the same table's rows
// with their number dated 31 December of the year before; gives the rows changed.
int carryOpeningBalances(db::Table& annex19, const framework::report::ReportCondition& report,
                         const framework::report::ReportIdentity& id);

}  // namespace pelt::reports::balance
