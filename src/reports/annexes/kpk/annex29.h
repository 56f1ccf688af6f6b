#pragma once
// Annex 29 (form dod17_n): overdue payables by reason on ten fixed lines, line 10 their total; the
// subordinates' lines merged into every own line of their number.
#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_form.h"

namespace pelt::reports::annexes::kpk {

framework::annex::AnnexDeclaration annex29();
// The total line the totals insert gets its number and caption.
framework::annex::AnnexHooks annex29Hooks();

}  // namespace pelt::reports::annexes::kpk
