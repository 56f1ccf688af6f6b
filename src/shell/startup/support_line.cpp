/*
 * Builds the support line of the start-up error messages, with a default number so that it is
 * never left without one.
 */
#include "shell/startup/support_line.h"

#include "platform/text/ini_file.h"
#include "platform/text/trim.h"

namespace pelt::shell {

std::string supportTelephone(const std::filesystem::path& vuzIni) {
    const auto value = text::ReadFileIni(vuzIni, "OTHER", "SUPPORT_TEL");
    // The view points into value, so the result is copied to a string before value goes away.
    const std::string_view tel = value ? text::trimBlanks(*value) : std::string_view();
    return tel.empty() ? std::string(kDefaultSupportTelephone) : std::string(tel);
}

std::string contactDevelopersLine(const std::filesystem::path& vuzIni) {
    return "Обратитесь к разработчикам " + supportTelephone(vuzIni);
}

}  // namespace pelt::shell
