#pragma once
#include <filesystem>

namespace pelt::fs {

// Folder of the running executable (the installation's program folder).
std::filesystem::path programFolder();

}  // namespace pelt::fs
