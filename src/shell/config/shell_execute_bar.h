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
    Opener opener;                                   // pages and documents
    Opener starter;                                  // programs
};

// vuz.ini of the start folder, helpFolders(), the desktop's opener and the program starter.
ShellTargets installationShellTargets();

// "calc" starts the configured calculator; "./help/<page>" (either separator) opens that help page;
// any other target goes to the opener as it is, so that nothing but the calculator is started.
bool runShellExecuteBar(std::string_view target, const ShellTargets& targets);
bool runShellExecuteBar(std::string_view target);

}  // namespace pelt::shell::config
