#pragma once
// The HTML help pages of the installation's help folder, opened in the desktop's browser.
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "shell/config/opener.h"

namespace pelt::shell::config {

inline constexpr std::string_view kHelpIndexPage = "index.html";
inline constexpr std::string_view kHelpVideoPage = "rolik/kalmira.html";

// The folders "help" of the start folder and of the program folder, in the order they are looked in.
std::vector<std::filesystem::path> helpFolders();

// Opens `page` (a path relative to the help folder, "/" or "\" between names, no "..") from the first
// folder that holds it. A page that is in none of them, or that the opener cannot open, is reported.
bool openHelpPage(std::string_view page, std::span<const std::filesystem::path> folders,
                  const Opener& opener);
// The same over helpFolders() with the desktop's opener.
bool openHelpPage(std::string_view page);

}  // namespace pelt::shell::config
