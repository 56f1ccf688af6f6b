#pragma once
// Annexes 22 and 23 of the annual statements: the balances of the state budget's funds on the accounts
// of the institution (by account) and of its subordinate institutions (by institution), each closed by
// the total row 9999.
#include "framework/annex/annex_form.h"

namespace pelt::reports::annual {

// Annex 22 (form d_3y on form_dod3y): subordinates merged by account number; the all-types report sums
// the other types by row number.
framework::annex::AnnexDeclaration annex22();
framework::annex::AnnexHooks annex22Hooks();

// Annex 23 (form d_4y on form_dod4y): rebuilt from the subordinates' rows by either consolidation button.
framework::annex::AnnexDeclaration annex23();
framework::annex::AnnexHooks annex23Hooks();

}  // namespace pelt::reports::annual
