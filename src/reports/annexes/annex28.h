#pragma once
// Annex 28 (form dod15_n on dovidka15_n): reasons for overdue receivables on twelve fixed rows, row 5
// the total of rows 1 to 4.
#include "framework/annex/annex_form.h"

namespace pelt::reports::annexes {

framework::annex::AnnexDeclaration annex28();
framework::annex::AnnexHooks annex28Hooks();

}  // namespace pelt::reports::annexes
