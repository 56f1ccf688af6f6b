/*
 * Settles which folder's report database supplies the rules: one flag read from the ini file
 * decides between the two paths it is given.
 */
#include "framework/rules/rule_base.h"

#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "shell/core/data_folders.h"

namespace pelt::framework::rules {

bool sharedRuleBase(const std::filesystem::path& vuzIni) {
    const auto entry = text::ReadFileIni(vuzIni, "CONF", "IS_ERR");
    // A missing entry counts as no, and blanks around the 1 do not matter.
    return entry && text::trimBlanks(*entry) == "1";
}

std::filesystem::path ruleDatabase(const std::filesystem::path& vuzIni, const std::filesystem::path& dbRPath,
                                   const std::filesystem::path& mainDbPath) {
    return shell::reportDatabaseOf(sharedRuleBase(vuzIni) ? mainDbPath : dbRPath);
}

}  // namespace pelt::framework::rules
