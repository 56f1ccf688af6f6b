#pragma once
// The organisations of the tree that the all-organisations commands walk: the root and everything
// below it, in key order, with each one's data folder and name; a folder shared by several
// organisations is walked once, as its owner's.
#include <filesystem>
#include <string>
#include <vector>

#include "schema/repair/org_list.h"

namespace pelt::schema::maintenance {

struct OrgFolder {
    std::filesystem::path folder;
    std::string name;
};

// From the system database of DB_SYS_PATH; `dataRoot` is the root of the data folders. An organisation
// whose folder name is unsafe is left out and given to `refuse`; without `refuse` it stops the walk
// (shell::OrgFolderError).
std::vector<OrgFolder> treeFolders(const std::filesystem::path& dataRoot,
                                   const repair::RefuseOrg& refuse = {});

// Leaves out of `orgs` every organisation that works in another organisation's folder.
void dropSharedFolders(std::vector<repair::OrgEntry>& orgs, const std::filesystem::path& systemFolder,
                       const std::filesystem::path& dataRoot, const std::string& thisOrg);

}  // namespace pelt::schema::maintenance
