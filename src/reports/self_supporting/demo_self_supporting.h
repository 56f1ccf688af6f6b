#pragma once
// The self-supporting statements of a demo installation: every organisation has the row books of
// report No. 5, and every organisation below the root has, for 31 December of the year, Forms 3
// and 4, Form 4-n, annex 6 (with rows in its own book) and report No. 5 (a header and its five parts)
// listed, filled and totalled, so that the root adds up real figures.
#include <filesystem>

namespace pelt::reports::self_supporting {

// The reports filled are demoStatementReport(year)'s. `dataRoot` holds the root organisation's folder
// and the system database.
void writeDemoSelfSupporting(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni,
                             int year);

}  // namespace pelt::reports::self_supporting
