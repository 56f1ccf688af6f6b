#pragma once
// The demo's annexes that left the reporting set, of 30 September, for the organisations below the root:
// annex 15 of bank debts typed and totalled, annex 43's two rows filled, and note 4 with one row, so that
// the root adds annex 15 up, closes annex 43 into its ancestors and copies note 4 from its subordinates.
#include <filesystem>

namespace pelt::reports::annexes::unused {

// `dataRoot` holds the root organisation's folder and the system database.
void writeDemoUnusedAnnexes(const std::filesystem::path& dataRoot, int year);

}  // namespace pelt::reports::annexes::unused
