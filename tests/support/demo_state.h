#pragma once
// A demo installation under `dir`, built from the program's template and made the current one in
// appState(): its root organisation, system database, program folder and vuz.ini.
#include <filesystem>

#include "platform/fs/program_folder.h"
#include "schema/demo_installation.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::test {

inline void openDemoInstallation(const std::filesystem::path& dir) {
    writeBytes(dir / "style.conf", "[VQForm]\n");
    schema::makeDemoInstallation(dir / "demo", fs::programFolder(), dir / "style.conf");
    auto& state = shell::appState();
    state.MAIN_DB_PATH = dir / "demo" / "data";
    state.DB_R_PATH = state.MAIN_DB_PATH;
    state.DB_SYS_PATH = state.MAIN_DB_PATH / shell::kSystemFolder;
    state.PROJ_PATH = fs::programFolder();
    state.lcfileini = dir / "demo" / "vuz.ini";
}

}  // namespace pelt::test
