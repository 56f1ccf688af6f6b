#pragma once
// Annex 12 (form dov_10): the special fund's spending schedule, one report per date over every type and
// programme, on the row of all programmes and the rows of the financing codes 602100 and 401201, whose
// fixed cells carry the cross; subordinates and ancestors matched by programme.
#include "framework/annex/annex_form.h"

namespace pelt::reports::annexes {

framework::annex::AnnexDeclaration annex12();
framework::annex::AnnexHooks annex12Hooks();

}  // namespace pelt::reports::annexes
