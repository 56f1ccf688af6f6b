#pragma once
// Treasury Forms 4-2, 4-3 and 4-3.1 of a demo installation: every organisation below the root has the
// special fund's quarterly report of 30 September listed from the row book, its typed cells filled and
// totalled (Form 4-3 also for the research programme), so that the root adds its subordinates, the
// statements by subordinate and the transfer files have figures. The faculty prints with its KEKV
// replacement pair and by KPK groups, and sends its subordinates' cash file in place of the SK file.
#include <filesystem>

#include "framework/report/report_form_decl.h"

namespace pelt::reports::treasury {

// The report the demo fills: 30 September of `year`, the demo's programme, the special fund, quarter.
framework::report::ReportIdentity demoTreasuryReport(int year);

// The faculty's settings ZAM_K, KPKSUM and EXP_KAS, all 1.
inline constexpr const char* kDemoTreasurySettings[] = {"ZAM_K", "KPKSUM", "EXP_KAS"};

// `dataRoot` holds the root organisation's folder and the system database.
void writeDemoTreasury(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::treasury
