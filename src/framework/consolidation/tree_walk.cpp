/*
 * Lists an organisation hierarchy depth first, and derives report places and demo figures for its
 * members. The root comes from the hierarchy rows; an OrgDirectory built on that root then gives
 * the links and children that the recursive walk collects with their depths.
 */
#include "framework/consolidation/tree_walk.h"

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/text/trim.h"
#include "shell/core/org_tree.h"

namespace pelt::framework::consolidation {

std::vector<TreeMember> wholeTree(db::Container& system, const std::filesystem::path& dataRoot) {
    std::string root;
    // The loop runs to the end, so of several rows without a parent the last one read gives the
    // root.
    for (const shell::TreeRow& row : shell::readHierarchy(system))
        if (text::trimBlanks(row.p_parent).empty()) root = std::string(text::trimBlanks(row.p_child));
    if (root.empty()) throw std::runtime_error("У дереві організацій немає кореня");
    const OrgTree tree{.system = system, .root = dataRoot, .thisOrg = root, .currentOrg = root};
    const OrgDirectory orgs(tree);
    std::vector<TreeMember> members = {{orgs.linkOf(root), 0}};
    std::set<std::string> seen = {root};  // a row caught in a cycle is listed once
    const std::function<void(const std::string&, int)> walk = [&](const std::string& key, int depth) {
        for (OrgLink& child : orgs.childrenOf(key)) {
            // The key is copied because the link is moved into members before the walk goes down
            // by that key.
            const std::string childKey = child.key;
            if (!seen.insert(childKey).second) continue;
            members.push_back({std::move(child), depth + 1});
            walk(childKey, depth + 1);
        }
    };
    walk(root, 0);
    return members;
}

std::vector<TreeMember> wholeTree(const std::filesystem::path& systemDb,
                                  const std::filesystem::path& dataRoot) {
    db::Container system(systemDb);
    return wholeTree(system, dataRoot);
}

report::ReportPlaces placesOf(const OrgLink& org, const std::filesystem::path& systemDb,
                              const std::filesystem::path& vuzIni) {
    return {.reportDb = org.reportDb, .systemDb = systemDb, .vuzIni = vuzIni, .currentOrg = org.key};
}

int demoShare(int depth) {
    // Whole-number division drops the remainder at each level: 100, 25, 6, 1, then 0 from depth 4
    // on.
    int share = 100;
    for (int level = 0; level < depth; ++level) share /= 4;
    return share;
}

}  // namespace pelt::framework::consolidation
