#pragma once
// The declarations of the quarterly annexes.
#include "framework/annex/annex_declaration.h"

namespace pelt::reports::annexes {

// Annex 25 (form dod_29): balances on other bank accounts, a free list closed by "Усього".
framework::annex::AnnexDeclaration annex25();
// Annex 26 (form d_20): deposit operations on the fixed lines of the row book, lines 10 and 60 totals.
framework::annex::AnnexDeclaration annex26();

}  // namespace pelt::reports::annexes
