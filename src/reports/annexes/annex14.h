#pragma once
// Annex 14 (form d_akb on dod_akb): movements on the accounts at the bank's branches, one row per
// programme and KEKV, rolled up by the code's digits with a total per programme and one for the
// organisation; subordinates and ancestors matched by programme and code.
#include "framework/annex/annex_form.h"

namespace pelt::reports::annexes {

framework::annex::AnnexDeclaration annex14();
framework::annex::AnnexHooks annex14Hooks();

}  // namespace pelt::reports::annexes
