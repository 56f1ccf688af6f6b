#include "schema/maintenance/org_walk.h"

#include "shell/core/app_state.h"

namespace pelt::schema::maintenance {

std::vector<OrgFolder> treeFolders(const std::filesystem::path& dataRoot, const repair::RefuseOrg& refuse) {
    const auto& state = shell::appState();
    std::vector<OrgFolder> folders;
    for (auto& org : repair::organisationList(state.DB_SYS_PATH, dataRoot, state.THIS_ORG, refuse))
        folders.push_back({std::move(org.folder), std::move(org.name)});
    return folders;
}

}  // namespace pelt::schema::maintenance
