#pragma once
// Annexes 20 and 21 (form d_20k on d_21): overdue receivables (debt kind 1) and payables (debt kind 2)
// on nine KEKV rows; the subordinates' rows merge into the first own row of their code, and closing after
// the delete-all button rebuilds every ancestor's report from its children's.
#include <cstdint>

#include "framework/annex/annex_declaration.h"

namespace pelt::reports::annexes::kpk {

// The declaration for the debt kind `dk` (1 annex 20, 2 annex 21).
framework::annex::AnnexDeclaration annex20(std::int64_t dk);

}  // namespace pelt::reports::annexes::kpk
