#include "schema/maintenance/org_walk.h"

#include "platform/db/container.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/folder_owners.h"

namespace pelt::schema::maintenance {

void dropSharedFolders(std::vector<repair::OrgEntry>& orgs, const std::filesystem::path& systemFolder,
                       const std::filesystem::path& dataRoot, const std::string& thisOrg) {
    db::Container system(systemFolder / shell::kSystemDatabase, db::OpenMode::ReadOnly);
    const shell::FolderOwners owners(system, dataRoot, thisOrg);
    std::erase_if(orgs, [&](const repair::OrgEntry& org) { return !owners.isOwner(org.key); });
}

std::vector<OrgFolder> treeFolders(const std::filesystem::path& dataRoot, const repair::RefuseOrg& refuse) {
    const auto& state = shell::appState();
    auto orgs = repair::organisationList(state.DB_SYS_PATH, dataRoot, state.THIS_ORG, refuse);
    dropSharedFolders(orgs, state.DB_SYS_PATH, dataRoot, state.THIS_ORG);
    std::vector<OrgFolder> folders;
    for (auto& org : orgs) folders.push_back({std::move(org.folder), std::move(org.name)});
    return folders;
}

}  // namespace pelt::schema::maintenance
