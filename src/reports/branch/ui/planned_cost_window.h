#pragma once
// The declaration of the planned full cost report's window on the letter-map window.
#include "reports/branch/ui/letter_map_window.h"

namespace pelt::reports::branch::ui {

const LetterMapWindowDecl& plannedCostWindow();

}  // namespace pelt::reports::branch::ui
