#pragma once
#include <filesystem>

namespace pelt::shell::config {

// vuz.ini of the start folder: lcfileini once the start-up has set it, else "vuz.ini" of the current folder.
std::filesystem::path vuzIniFile();

}  // namespace pelt::shell::config
