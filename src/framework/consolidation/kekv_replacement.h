#pragma once
// is_zam_kekr_sv: one subordinate's rows of a report re-keyed by its KEKV replacement pairs and the
// code levels re-totalled, for the summary prints by subordinate.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

// Each row's amounts become those of the rows whose code the pairs (kpk read as a number, in table
// order, a later pair moving a new code again) turn into its own; then the tens, hundreds and
// thousands are re-totalled from the codes below. A cross mark stays where the rebuilt cell is 0.
void is_zam_kekr_sv(std::vector<db::Record>& rows, const db::Table& zamKekv,
                    std::span<const std::string> amountColumns);

// The same with the pairs of the subordinate's report database `reportDb`.
void is_zam_kekr_sv(std::vector<db::Record>& rows, const std::filesystem::path& reportDb,
                    std::span<const std::string> amountColumns);

}  // namespace pelt::framework::consolidation
