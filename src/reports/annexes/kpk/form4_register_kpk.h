#pragma once
// The register of Form 4 reports by KPK (r_f_4k): the Form 4 register's build over r_form41 with its own
// lines, Form 4-3's approval for the period, no type class that sums others, and its own print.
#include <string>
#include <vector>

#include "reports/annexes/form4_register.h"

namespace pelt::reports::annexes::kpk {

// Its KPK column shows -666 as "у т.ч. натур".
framework::reg::RegisterDecl form4KpkRegister();
Form4Build form4KpkBuild(text::Date date, int materialKind);

// MyDay, MyYear, MyQuarter and MyMonth, the month "Січня" or "Лютого" in the first two months and
// nominative after them.
std::vector<std::string> form4KpkDateWords(text::Date date);

// The print over r_f_4_k_2010, whatever MY_SEPARAT says.
print::PrintJob form4KpkPrint(const db::Table& reg, text::Date date, print::PrintRequisites requisites);

}  // namespace pelt::reports::annexes::kpk
