#pragma once
// The annual reports of a demo installation: every organisation below the root has Forms 5, 6 and 9 of
// 31 December, so that the root adds up real figures and prints its subordinates' sheets; the root has
// last year's reports of the three forms, whose closing amounts "Проставить на начало" carries in.
#include <filesystem>

#include "framework/report/report_form_decl.h"

namespace pelt::reports::annual {

// The reports the demo fills below the root: 31 December of `year`, all programmes, the general fund.
framework::report::ReportIdentity demoAnnualReport(int year);

// Forms 5 and 6 are imported from the demo's accounting tables (writeDemoAnnualSources first) and scaled
// to each organisation's share; Form 9's entered rows get figures and its formula rows are totalled.
// `dataRoot` holds the root organisation's folder, its row books and the system database.
void writeDemoAnnualReports(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni,
                            int year);

}  // namespace pelt::reports::annual
