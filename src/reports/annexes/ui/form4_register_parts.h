#pragma once
// The Form 4 register windows' own parts: their four source tables and type book, and their build and
// print.
#include <string>

#include "reports/annexes/ui/register_window.h"

namespace pelt::reports::annexes::ui {

// Opens forms 4-2 to 4-4 and adi_tp of the host's report database next to the form's form41 and sets the
// build and print hooks; ReportOpenError names a missing table. `f4Mat` is the organisation's F4_MAT.
void addForm4RegisterParts(RegisterParts& parts, const std::string& f4Mat);
// The same for the register by KPK (r_f_4k).
void addForm4KpkRegisterParts(RegisterParts& parts, const std::string& f4Mat);

}  // namespace pelt::reports::annexes::ui
