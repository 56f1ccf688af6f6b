#include "schema/maintenance/org_walk.h"

#include <algorithm>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/folder_owners.h"
#include "shell/core/org_tree.h"

namespace pelt::schema::maintenance {

namespace {

std::string orgName(db::Container& system, std::string_view key) {
    db::Table org(system, schema::org());
    const auto rows = org.fetch({.where = "pkey = :key", .params = {{"key", std::string(key)}}});
    return rows.empty() ? std::string(key) : std::string(rows.front()["napos"].text());
}

}  // namespace

void dropSharedFolders(std::vector<repair::OrgEntry>& orgs, const std::filesystem::path& systemFolder,
                       const std::filesystem::path& dataRoot, const std::string& thisOrg) {
    db::Container system(systemFolder / shell::kSystemDatabase, db::OpenMode::ReadOnly);
    const shell::FolderOwners owners(system, dataRoot, thisOrg);
    std::erase_if(orgs, [&](const repair::OrgEntry& org) { return !owners.isOwner(org.key); });
}

std::vector<OrgFolder> treeFolders(const std::filesystem::path& dataRoot) {
    const auto& state = shell::appState();
    db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
    auto tree = shell::get_sel_org_cursor(shell::readHierarchy(system));
    std::ranges::sort(tree, {}, &shell::TreeRow::p_child);
    const shell::FolderOwners owners(system, dataRoot, state.THIS_ORG);
    std::vector<OrgFolder> folders;
    for (const auto& row : tree)
        if (owners.isOwner(row.p_child))
            folders.push_back({shell::get_db_path(system, dataRoot, state.THIS_ORG, row.p_child),
                               orgName(system, row.p_child)});
    return folders;
}

}  // namespace pelt::schema::maintenance
