#pragma once
// The levels of a carry-up that starts at the current organisation itself: each data folder once, by its
// owner. An organisation working in another's folder is that one's data: it is no level of its own, and
// its children stand in its place among the children of the level above.
#include <vector>

#include "framework/consolidation/org_links.h"

namespace pelt::framework::consolidation {

struct FolderLevel {
    OrgLink org;
    std::vector<OrgLink> children;  // whose rows the level adds, each once, in hierarchy order
};

// From the current organisation (or the owner of its folder) up to the root.
std::vector<FolderLevel> folderLevelsFrom(const OrgTree& tree, const OrgDirectory& orgs);

}  // namespace pelt::framework::consolidation
