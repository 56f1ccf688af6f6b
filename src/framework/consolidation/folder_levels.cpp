/*
 * Climbs from the current organisation through its parents and makes a level of each one that owns
 * its data folder. For every level childrenWithRows goes down the hierarchy, passing through
 * children that work in another's folder until it meets owners.
 */
#include "framework/consolidation/folder_levels.h"

#include <set>
#include <string>

#include "shell/core/folder_owners.h"

namespace pelt::framework::consolidation {

namespace {

// The children of `key` whose rows it adds: a child in another's folder gives way to its own children.
void childrenWithRows(const OrgDirectory& orgs, const shell::FolderOwners& owners, const std::string& key,
                      std::set<std::string>& seen, std::vector<OrgLink>& out) {
    for (OrgLink& child : orgs.childrenOf(key)) {
        // Marked before the owner test, so a child reached by two ways is taken once and a loop in
        // the links ends.
        if (!seen.insert(child.key).second) continue;
        if (owners.isOwner(child.key))
            out.push_back(std::move(child));
        else
            childrenWithRows(orgs, owners, child.key, seen, out);
    }
}

}  // namespace

std::vector<FolderLevel> folderLevelsFrom(const OrgTree& tree, const OrgDirectory& orgs) {
    const shell::FolderOwners owners(tree.system, tree.root, tree.thisOrg);
    std::vector<FolderLevel> levels;
    std::set<std::string> walked;
    // A parent met a second time ends the climb.
    for (std::optional<std::string> key = tree.currentOrg; key && walked.insert(*key).second;
         key = orgs.parentOf(*key)) {
        if (owners.isOwner(*key)) {
            FolderLevel level{.org = orgs.linkOf(*key), .children = {}};
            std::set<std::string> seen{*key};
            childrenWithRows(orgs, owners, *key, seen, level.children);
            levels.push_back(std::move(level));
        }
        // Tested after the level is added, so an organisation outside the tree still gets its own.
        if (!orgs.inTree(*key)) break;
    }
    return levels;
}

}  // namespace pelt::framework::consolidation
