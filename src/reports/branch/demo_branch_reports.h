#pragma once
// The indicators, cost, production-plan and brand reports of a demo installation, for the ends of the
// first two quarters of the year and of the year before: every organisation without subordinates types
// its plan, its brands' facts and qualities, its costs and its indicators, pulls the rest by the
// template's rules and recomputes; every organisation with subordinates adds them in. The branch books
// and the planned full cost reports must be there (writeDemoLabour, writeDemoPlannedCost).
#include <filesystem>

namespace pelt::reports::branch {

void writeDemoBranchReports(const std::filesystem::path& dataRoot, int year);

}  // namespace pelt::reports::branch
