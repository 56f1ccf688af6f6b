/*
 * Gives the location of vuz.ini, computed anew on each call, so a later lcfileini takes effect.
 */
#include "shell/config/vuz_ini_file.h"

#include "shell/core/app_state.h"

namespace pelt::shell::config {

std::filesystem::path vuzIniFile() {
    const auto& lcfileini = appState().lcfileini;
    return lcfileini.empty() ? std::filesystem::current_path() / "vuz.ini" : lcfileini;
}

}  // namespace pelt::shell::config
