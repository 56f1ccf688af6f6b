#pragma once
// Annex 31 (form d_28y_n on d_28y): allocations to managers of other main managers, rows matched by
// main-manager code (kvk) when the subordinates or the programmes are combined, closed by "Всього".
#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_form.h"

namespace pelt::reports::annexes::kpk {

framework::annex::AnnexDeclaration annex31();
// The merge by kvk with renumbering, for the subordinates and for "КПК+"; the total row keeps the
// report's consolidated mark.
framework::annex::AnnexHooks kvkHooks();

}  // namespace pelt::reports::annexes::kpk
