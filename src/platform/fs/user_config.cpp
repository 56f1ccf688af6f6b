/*
 * Picks the settings folder from the environment without creating it; an empty XDG_CONFIG_HOME
 * counts as unset, and without HOME the result is "/.config".
 */
#include "platform/fs/user_config.h"

#include <cstdlib>

namespace pelt::fs {

std::filesystem::path userConfigFolder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0')
        return config;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "/") / ".config";
}

}  // namespace pelt::fs
