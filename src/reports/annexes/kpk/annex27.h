#pragma once
// Annex 27 (form d_18 on dod_18): the fines paid to the budget, one list of every programme of a date and
// type closed by "Усього:"; the subordinates' fines are appended, and carried up appended.
#include "framework/annex/annex_declaration.h"

namespace pelt::reports::annexes::kpk {

framework::annex::AnnexDeclaration annex27();

}  // namespace pelt::reports::annexes::kpk
