#pragma once
// The organisations consolidation reads and writes: children and parent in the hierarchy, their
// names for messages, their report databases and their ZAM_K switch, read from the system database
// once per operation.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "shell/core/org_tree.h"

namespace pelt::framework::consolidation {

// The system database and the tree position the operations start from.
struct OrgTree {
    db::Container& system;
    std::filesystem::path root;  // DB_R_PATH
    std::string thisOrg;         // THIS_ORG
    std::string currentOrg;      // CURRENT_ORG
};

// The tree of the installation's root with the application's current organisation.
OrgTree currentOrgTree(db::Container& system);

struct OrgLink {
    std::string key;
    std::string name;                // napos, or the key when the organisation has no row
    std::filesystem::path folder;    // the data folder
    std::filesystem::path reportDb;  // <folder>/my/kazna.db
    bool zamK = false;               // its rows are re-keyed by its replacement pairs
};

// The text of `path` as lexically_normal gives it, worked out only when the text is not in that form.
std::string normalText(const std::filesystem::path& path);

// `children` without those whose database `fileOf` gives as `parentFile`: such a child works in its
// parent's folder (a blank U_ORG_DIR), so its report is the parent's own, counted once there.
std::vector<OrgLink> addedChildren(std::vector<OrgLink> children, const std::filesystem::path& parentFile,
                                   const std::function<std::filesystem::path(const OrgLink&)>& fileOf);

// Refuses `children` (ConsolidationError, ending in `outcome`) when `fileOf` gives two of them one database:
// siblings whose folder settings name one folder would have their shared report counted twice. The message
// names both.
void requireOwnDatabases(const std::vector<OrgLink>& children,
                         const std::function<std::filesystem::path(const OrgLink&)>& fileOf,
                         std::string_view outcome);

class OrgDirectory {
public:
    explicit OrgDirectory(const OrgTree& tree);

    // The direct children of `parent`, in hierarchy order.
    std::vector<OrgLink> childrenOf(std::string_view parent) const;
    // The direct children whose reports are added into `parent`'s: addedChildren by their report
    // databases.
    std::vector<OrgLink> addedChildrenOf(std::string_view parent) const;
    // The parent key of `child`; nullopt without a hierarchy row or with an empty p_parent.
    std::optional<std::string> parentOf(std::string_view child) const;
    // Whether the organisation has a hierarchy row.
    bool inTree(std::string_view key) const;
    OrgLink linkOf(std::string_view key) const;
    std::string nameOf(std::string_view key) const;

private:
    OrgLink linkAt(const std::string& key, std::filesystem::path folder) const;
    // get_db_path of the key, looked up once.
    const std::filesystem::path& folderOf(const std::string& key) const;

    const OrgTree& tree_;
    db::Table hierarchyTable_, settingsTable_;
    mutable std::map<std::string, std::filesystem::path, std::less<>> folderOf_;
    std::vector<shell::TreeRow> hierarchy_;
    std::map<std::string, std::string, std::less<>> names_, folders_;
    std::map<std::string, bool, std::less<>> zamK_;
};

}  // namespace pelt::framework::consolidation
