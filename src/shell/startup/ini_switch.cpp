/*
 * Reads an ini switch in two ways that part on texts such as "1.0" or "1 yes": the comparison as
 * text refuses them, the comparison by leading number accepts them.
 */
#include "shell/startup/ini_switch.h"

#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "shell/startup/leading_number.h"

namespace pelt::shell {

bool iniEntryIsOne(const std::filesystem::path& file, std::string_view section, std::string_view key) {
    const auto value = text::ReadFileIni(file, section, key);
    return value && text::trimBlanks(*value) == "1";
}

bool iniEntryReadsAsOne(const std::filesystem::path& file, std::string_view section, std::string_view key) {
    const auto value = text::ReadFileIni(file, section, key);
    return value && leadingNumber(*value) == db::Decimal(1);
}

}  // namespace pelt::shell
