#pragma once
// The folder of this user's own settings: $XDG_CONFIG_HOME, else ~/.config.
#include <filesystem>

namespace pelt::fs {

std::filesystem::path userConfigFolder();

}  // namespace pelt::fs
