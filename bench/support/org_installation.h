#pragma once
// An installation in a fresh temporary folder whose system database holds a given number of
// organisations: the root, a branch for every hundred under it with the others below their branch,
// each with a folder name and a settings row for every setting global.
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace pelt::bench {

class OrgInstallation {
public:
    explicit OrgInstallation(int organisations);

    // The folder of vuz.ini.
    const std::filesystem::path& start() const { return dir_.path(); }
    std::filesystem::path executable() const { return dir_ / "prog" / "pelt"; }
    std::filesystem::path systemDatabase() const;
    // The organisation listed last, below the last branch.
    const std::string& lastOrg() const { return lastOrg_; }

private:
    test::TempDir dir_;
    std::string lastOrg_;
};

}  // namespace pelt::bench
