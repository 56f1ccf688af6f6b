#pragma once
// The planned full cost reports of a demo installation: for the ends of the first two quarters of the
// year, every organisation without subordinates types its factories' costs, volumes and distances and
// some cost lines and recomputes; every organisation with subordinates adds them in and recomputes.
// The branch books must be there (writeDemoLabour copies them).
#include <filesystem>

namespace pelt::reports::branch {

void writeDemoPlannedCost(const std::filesystem::path& dataRoot, int year);

}  // namespace pelt::reports::branch
