#pragma once
// Organisation keys of the tree as a receive asks for them.
#include <string>
#include <string_view>

#include "platform/db/container.h"

namespace pelt::exchange::archive {

// The key of the tree's root: the first hierarchy row without a parent; empty for an empty tree.
std::string thisOrgOf(db::Container& system);

// The tree still holds `key`, asked as finding the organisation's folder asks it: false for a key another
// user's update renamed or removed.
bool treeHolds(db::Container& system, std::string_view key);

}  // namespace pelt::exchange::archive
