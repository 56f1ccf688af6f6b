#pragma once
// The annual reports of 31 December that the demo's organisations below the root hand in: Forms 14 and
// 15 listed from zachto, their entered rows filled and totalled by the installed books, and annexes 22
// and 23 with their accounts, institutions and total rows, so that the root adds them up, prints their
// sheets and rebuilds annex 23 from them.
#include <filesystem>

namespace pelt::reports::annual {

// The report filled is demoAnnualReport(year). `dataRoot` holds the root organisation's folder and the system database.
void writeDemoLateAnnualReports(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni,
                                int year);

}  // namespace pelt::reports::annual
