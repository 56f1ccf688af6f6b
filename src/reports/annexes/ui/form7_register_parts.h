#pragma once
// The parts of a register window over one report table (the Form 7 and Form 7.1 registers): its type
// book, and its build and print hooks.
#include <functional>
#include <vector>

#include "reports/annexes/registers_form7.h"
#include "reports/annexes/ui/register_window.h"

namespace pelt::reports::annexes::ui {

// The documents of a print of the run's lines; `separated` is MY_SEPARAT 1.
using LinesPrints = std::function<std::vector<print::PrintJob>(const db::Table& reg, const db::Table& adiTp,
                                                               const RegisterRun& run, bool separated,
                                                               const print::PrintRequisites& requisites)>;

// Opens adi_tp of the host's report database (ReportOpenError when it lacks one) and sets the hooks.
void addReportLinesParts(RegisterParts& parts, ReportLines lines, LinesPrints prints);

}  // namespace pelt::reports::annexes::ui
