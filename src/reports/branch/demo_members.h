#pragma once
// The organisations of a demo tree, children before their parents, each with its direct subordinates, so
// that a demo builder walking them in order finds the subordinates' figures already there.
#include <filesystem>
#include <vector>

#include "framework/consolidation/org_links.h"

namespace pelt::reports::branch {

struct DemoMember {
    framework::consolidation::OrgLink link;
    int depth = 0;
    std::vector<framework::consolidation::OrgLink> subordinates;
};

std::vector<DemoMember> demoMembersChildrenFirst(const std::filesystem::path& dataRoot);

}  // namespace pelt::reports::branch
