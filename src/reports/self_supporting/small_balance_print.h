#pragma once
// The print of Form 1-m: table "tmp" with the report's rows joined with their book entries and groups
// (rows without either left out) in ascending book row code: a_p, ctype, is_sum, nstr, p_bal_type,
// cname, is_group, beg, end, MyDate (the day after the report date) and gr 0; table "val" with MyDay,
// MyMonth, m, MyMonthN, MyYear and MyQuarter of that day.
#include <filesystem>

#include "framework/print/print_job.h"
#include "framework/print/print_service.h"

namespace pelt::reports::self_supporting {

class SmallBalanceReport;

print::PrintJob smallBalancePrintJob(const SmallBalanceReport& report, print::PrintRequisites requisites);

// The job rendered through the layout m_1 of `repFolder`, the requisites from the organisation's settings.
print::PrintResult renderSmallBalancePrint(SmallBalanceReport& report,
                                           const std::filesystem::path& repFolder);

}  // namespace pelt::reports::self_supporting
