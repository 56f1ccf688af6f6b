#pragma once
// The organisations of the tree that the all-organisations commands walk: the root and everything
// below it, in key order, with each one's data folder and name.
#include <filesystem>
#include <string>
#include <vector>

namespace pelt::schema::maintenance {

struct OrgFolder {
    std::filesystem::path folder;
    std::string name;
};

// From the system database of DB_SYS_PATH; `dataRoot` is the root of the data folders.
std::vector<OrgFolder> treeFolders(const std::filesystem::path& dataRoot);

}  // namespace pelt::schema::maintenance
