#pragma once
// The energy reports of a demo installation: the energy part switched on, and in every organisation
// below the root the reports of March of `year` (current layout) and of October 2010 (the old one)
// for two programmes and all programmes together, their typed cells filled and computed; the root
// has the same reports seeded, for adding its subordinates.
#include <filesystem>

namespace pelt::reports::energy {

void writeDemoEnergy(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::energy
