#pragma once
#include <filesystem>

namespace pelt::app {

// Folder of the running executable (the installation's program folder).
std::filesystem::path programFolder();

}  // namespace pelt::app
