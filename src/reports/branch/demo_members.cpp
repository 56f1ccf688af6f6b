/*
 * Turns the flat list of the whole tree round, so that its root comes last, and attaches the
 * direct subordinates to each member. The system database is opened read-only, as nothing is
 * changed here.
 */
#include "reports/branch/demo_members.h"

#include "framework/consolidation/tree_walk.h"
#include "platform/db/container.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::branch {

std::vector<DemoMember> demoMembersChildrenFirst(const std::filesystem::path& dataRoot) {
    namespace consolidation = framework::consolidation;
    const auto members = consolidation::wholeTree(shell::systemDatabaseOf(dataRoot), dataRoot);
    db::Container system(shell::systemDatabaseOf(dataRoot), db::OpenMode::ReadOnly);
    std::vector<DemoMember> ordered;
    for (auto m = members.rbegin(); m != members.rend(); ++m) {
        const consolidation::OrgTree tree{.system = system,
                                          .root = dataRoot,
                                          .thisOrg = members.front().link.key,
                                          .currentOrg = m->link.key};
        // An empty subordinate list marks a leaf; the demo builders choose by it between typing
        // figures and summing them.
        ordered.push_back({m->link, m->depth, consolidation::OrgDirectory(tree).childrenOf(m->link.key)});
    }
    return ordered;
}

}  // namespace pelt::reports::branch
