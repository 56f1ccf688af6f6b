#pragma once
// Where the rule tables of a check lie: the current organisation's report database, or the root
// folder's when the entry IS_ERR of section CONF of vuz.ini reads "1".
#include <filesystem>

namespace pelt::framework::rules {

bool sharedRuleBase(const std::filesystem::path& vuzIni);

// The report database holding the rules checked for the organisation of `dbRPath`.
std::filesystem::path ruleDatabase(const std::filesystem::path& vuzIni, const std::filesystem::path& dbRPath,
                                   const std::filesystem::path& mainDbPath);

}  // namespace pelt::framework::rules
