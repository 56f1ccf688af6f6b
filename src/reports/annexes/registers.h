#pragma once
// The registers of treasury reports and their tables.
#include <optional>

#include "framework/print/print_job.h"
#include "framework/register/register_build.h"
#include "framework/register/register_decl.h"
#include "platform/db/table_decl.h"

namespace pelt::reports::annexes {

// Subvention programmes: KPK 3121000 up to 3122000.
bool isSubvention(std::int64_t kpk);

// The register of Form 2 reports (form r_f_2) over r_form2.
framework::reg::RegisterDecl form2Register();
db::TableDecl r_form2();

// The date words of a register print: MyDay and MyYear right-aligned in 10 characters, MyQuarter ("рік"
// in the fourth quarter) and MyMonth (nominative); and the table "val" holding them once with MyPeriod,
// the period they make ("перший квартал 2026 року", "2026 рік").
std::vector<std::string> registerDateWords(text::Date date);
print::PrintTable registerDateTable(const std::vector<std::string>& words);

// The print of the Form 2 register: layout r_f_2knew_2010 when opened from a quarterly entry (`qvartal`
// a number), else r_f_2 for MY_SEPARAT 1 and _r_f_2 otherwise; "tmp1" holds the lines with tp_name,
// tp_id and the date words MyDay, MyYear, MyQuarter ("рік" in the fourth quarter) and MyMonth
// (nominative), which "val" holds once.
print::PrintJob form2RegisterPrint(const std::vector<framework::reg::RegisterLine>& lines, text::Date date,
                                   std::optional<int> qvartal, bool separated,
                                   print::PrintRequisites requisites);

}  // namespace pelt::reports::annexes
