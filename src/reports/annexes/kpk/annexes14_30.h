#pragma once
// Annexes no menu opens: annex 14 (form d_31), payables by creditor listed for every programme of a date
// and type with the subordinates' lists appended; annex 30 (form d_30y on form_dod30y), lending less
// repayment on the row book's lines (rad_dod30y), rolled up by code and merged by row number.
#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_form.h"

namespace pelt::reports::annexes::kpk {

framework::annex::AnnexDeclaration annex14();
framework::annex::AnnexDeclaration annex30();
// Annex 30's totals: the KEKV roll-up of the report's programme.
framework::annex::AnnexHooks annex30Hooks();

}  // namespace pelt::reports::annexes::kpk
