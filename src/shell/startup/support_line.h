#pragma once
// The support telephone number that the start-up error messages name.
#include <filesystem>
#include <string>

namespace pelt::shell {

inline constexpr const char* kDefaultSupportTelephone = "(044) 000-00-00";

// SUPPORT_TEL of section OTHER of `vuzIni`, trimmed; the default when the file or the entry is missing
// or blank.
std::string supportTelephone(const std::filesystem::path& vuzIni);

// "Обратитесь к разработчикам" with the support telephone number: the second line of those messages.
std::string contactDevelopersLine(const std::filesystem::path& vuzIni);

}  // namespace pelt::shell
