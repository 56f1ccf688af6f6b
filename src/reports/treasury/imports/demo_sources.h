#pragma once
// Small tables of the accounting product and of the treasury client for the demo installation: a
// university's postings, chart of accounts and cost codes, and its treasury statements and documents of
// one year, general and special fund and own revenues (fund F3), so that every import of Forms 2, 2 in
// currency, 4-1 and 4-4 finds figures.
#include <filesystem>
#include <string_view>

namespace pelt::reports::treasury::imports {

// Writes every table at the path that `vuzIni` names for its key, with the dates of `year`.
void writeDemoSources(const std::filesystem::path& vuzIni, int year);

// The accounts to type into the accounting import's dialog for the demo postings.
inline constexpr std::string_view kDemoAccounts =
    "Б/с 321, С/с 1 (загальний фонд) або 2 (спеціальний фонд); Б/счета затрат \"801/ 1,802/ 1,\"; "
    "Б/счета для нар. дох. \"364/ 2,\"";

}  // namespace pelt::reports::treasury::imports
