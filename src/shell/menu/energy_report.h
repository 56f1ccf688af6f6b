#pragma once
// Which energy report layout a chosen period opens.
#include <string_view>

#include "shell/menu/bar.h"

namespace pelt::shell::menu {

// The launcher energo_pre_form for a period "MMYYYY" from energo_month: the old layout energo_zvit
// when the year is at most 2010 and the month at most 10, the new layout energo_zvit_new otherwise.
// Throws std::invalid_argument for a text that is not six digits.
OpenForm energoReportCommand(std::string_view period);

}  // namespace pelt::shell::menu
