#include "framework/consolidation/org_links.h"

#include <algorithm>

#include "framework/report/org_settings_rows.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/org_folders.h"
#include "shell/core/system_tables_use.h"

namespace pelt::framework::consolidation {

OrgTree currentOrgTree(db::Container& system) {
    const shell::AppState& state = shell::appState();
    return {.system = system,
            .root = state.MAIN_DB_PATH,
            .thisOrg = state.THIS_ORG,
            .currentOrg = state.CURRENT_ORG};
}

OrgDirectory::OrgDirectory(const OrgTree& tree)
    : tree_(tree),
      hierarchyTable_(shell::hierarchyTable(tree.system)),
      settingsTable_(shell::settingsTable(tree.system)),
      hierarchy_(shell::readHierarchy(hierarchyTable_)) {
    const db::Table orgTable = shell::orgTable(tree.system);
    db::Cursor orgs = orgTable.select({.fields = {"pkey", "napos"}});
    while (orgs.next())
        names_.emplace(orgs.record()["pkey"].text(), text::trimBlanks(orgs.record()["napos"].text()));
    // The first row of a folder counts, as for the data folder; the last of ZAM_K.
    folders_ = report::orgSettingOfEach(settingsTable_, "U_ORG_DIR", report::SettingRow::First);
    for (const auto& [key, value] : report::orgSettingOfEach(settingsTable_, "ZAM_K"))
        zamK_.emplace(key, report::settingIsOne(value));
}

const std::filesystem::path& OrgDirectory::folderOf(const std::string& key) const {
    auto known = folderOf_.find(key);
    if (known == folderOf_.end())
        known = folderOf_
                    .emplace(key, shell::get_db_path(tree_.system, hierarchyTable_, settingsTable_,
                                                     tree_.root, tree_.thisOrg, key))
                    .first;
    return known->second;
}

std::string OrgDirectory::nameOf(std::string_view key) const {
    const auto it = names_.find(key);
    return it == names_.end() ? std::string(key) : it->second;
}

OrgLink OrgDirectory::linkAt(const std::string& key, const std::filesystem::path& folder) const {
    const auto zamK = zamK_.find(text::trimBlanks(key));
    return {.key = key,
            .name = nameOf(key),
            .folder = folder,
            .reportDb = shell::reportDatabaseOf(folder),
            .zamK = zamK != zamK_.end() && zamK->second};
}

OrgLink OrgDirectory::linkOf(std::string_view key) const {
    const std::string k(key);
    return linkAt(k, folderOf(k));
}

std::vector<OrgLink> OrgDirectory::childrenOf(std::string_view parent) const {
    std::vector<OrgLink> links;
    std::optional<std::filesystem::path> parentFolder;
    for (const shell::TreeRow& row : hierarchy_) {
        if (row.p_parent != parent) continue;
        if (!parentFolder) parentFolder = folderOf(std::string(parent));
        // A child's folder is its parent's with its own U_ORG_DIR; get_db_path names a bad one.
        const auto dir = folders_.find(text::trimBlanks(row.p_child));
        if (row.p_child == tree_.thisOrg || (dir != folders_.end() && !shell::isSafeFolderName(dir->second)))
            links.push_back(linkOf(row.p_child));
        else
            links.push_back(
                linkAt(row.p_child, dir == folders_.end() ? *parentFolder : *parentFolder / dir->second));
    }
    return links;
}

bool OrgDirectory::inTree(std::string_view key) const {
    return std::any_of(hierarchy_.begin(), hierarchy_.end(),
                       [&](const shell::TreeRow& row) { return row.p_child == key; });
}

std::optional<std::string> OrgDirectory::parentOf(std::string_view child) const {
    for (const shell::TreeRow& row : hierarchy_)
        if (row.p_child == child) {
            if (row.p_parent.empty()) return std::nullopt;
            return row.p_parent;
        }
    return std::nullopt;
}

}  // namespace pelt::framework::consolidation
