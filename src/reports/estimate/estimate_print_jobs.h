#pragma once
// The data sets and named values of the estimate prints, handed to the layouts k, koshto, zminsmeta,
// aobsh and azmin.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/print/print_job.h"
#include "platform/db/table.h"
#include "reports/estimate/allocation_plan.h"
#include "reports/estimate/kpk_select.h"

namespace pelt::reports::estimate {

// One name per KEKV of the row book (its first stored row).
std::map<std::int64_t, std::string> kekvNames(const db::Table& zachto);
// The programme's name in kpk; empty when it is not there.
std::string kpkName(const db::Table& kpk, std::int64_t code);

// Kind 1, layout k: the rows of the year (of the editor's type unless allTypes), joined to adi_tp and
// vuz_info, summed per type, report, KPK and KEKV.
print::PrintJob ordinaryPrintJob(const db::Table& koshto, const db::Table& adiTp, const db::Table& vuzInfo,
                                 std::int64_t type, int year, bool allTypes, bool printLimits);
// Kind 2, layout koshto: summe per KEKV of the KPK and year, type 1 and type 2 side by side.
print::PrintJob vorlenPrintJob(const db::Table& koshto, const db::Table& zachto, const db::Table& kpk,
                               std::int64_t selKpk, int selYear);
// Kind 3, layout zminsmeta: the changes of the KPK and year (of the date of change when one is given),
// summe per KPK and KEKV by the type's class.
print::PrintJob zminPrintJob(const db::Table& koshto, const db::Table& adiTp, const db::Table& zachto,
                             const db::Table& kpk, std::int64_t selKpk, int selYear, const KpkSelValues& sel);
// Kinds 5 (aobsh, with the total and its words) and 6 (azmin).
print::PrintJob planPrintJob(const std::vector<PlanLine>& lines, bool general, const std::string& kpkName,
                             std::int64_t selKpk, int selYear, const text::Date& changeDate,
                             std::int64_t type);

// The estimate tables of the current organisation's direct subordinates in the installation's tree,
// read whole; a subordinate whose table is missing or cannot be read is skipped and named in `skipped`.
std::vector<PlanSource> subordinatePlanSources(db::Container& system, bool withDeleted,
                                               std::vector<std::string>& skipped);

}  // namespace pelt::reports::estimate
