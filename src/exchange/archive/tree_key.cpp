#include "exchange/archive/tree_key.h"

#include "platform/text/trim.h"
#include "shell/core/org_tree.h"

namespace pelt::exchange::archive {

std::string thisOrgOf(db::Container& system) {
    for (const auto& row : shell::readHierarchy(system))
        if (text::trimBlanks(row.p_parent).empty()) return std::string(text::trimBlanks(row.p_child));
    return {};
}

bool treeHolds(db::Container& system, std::string_view key) {
    try {
        // Only whether the walk to its folder finds the key: the folder itself is not wanted.
        shell::get_db_path(system, {}, thisOrgOf(system), key);
    } catch (const shell::OrgNotInTree&) {
        return false;
    } catch (const shell::OrgFolderError&) {
        // The tree holds the key; an unsafe folder name on its way is refused where the folder is asked for.
    }
    return true;
}

}  // namespace pelt::exchange::archive
