#pragma once
// An installation in a fresh temporary folder whose system database holds a given number of
// organisations: the root, a branch for every hundred under it with the others below their branch,
// each with every column filled, its own folder and the settings of the installed settings template
// (its folder among them). The program folder holds the help
// file; the stored program stamp is that of `program`, so that a start of it runs no structure repair.
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace pelt::bench {

class OrgInstallation {
public:
    OrgInstallation(int organisations, std::filesystem::path program);

    // The folder of vuz.ini.
    const std::filesystem::path& start() const { return dir_.path(); }
    const std::filesystem::path& executable() const { return program_; }
    std::filesystem::path systemDatabase() const;
    // The organisation listed last, below the last branch.
    const std::string& lastOrg() const { return lastOrg_; }

private:
    test::TempDir dir_;
    std::filesystem::path program_;
    std::string lastOrg_;
};

}  // namespace pelt::bench
