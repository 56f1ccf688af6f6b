#pragma once
// What the menu bars that call MyShellExecute do here.
#include <filesystem>
#include <string_view>
#include <vector>

#include "shell/config/opener.h"

namespace pelt::shell::config {

struct ShellTargets {
    std::filesystem::path vuzIni;                    // names the calculator
    std::vector<std::filesystem::path> helpFolders;  // searched for help pages, in order
    Opener opener;
};

// vuz.ini of the start folder, helpFolders() and the desktop's opener.
ShellTargets installationShellTargets();

// "calc" starts the configured calculator; "./help/<page>" (either separator) opens that help page;
// any other target goes to the opener as it is.
bool runShellExecuteBar(std::string_view target, const ShellTargets& targets);
bool runShellExecuteBar(std::string_view target);

}  // namespace pelt::shell::config
