#pragma once
// Every organisation of a tree, for the tools that fill a whole installation.
#include <filesystem>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/report/report_host.h"

namespace pelt::framework::consolidation {

struct TreeMember {
    OrgLink link;
    int depth = 0;  // the root 0, its children 1, ...
};

// The organisations under the root of the hierarchy in `system` (the one without a parent), parents
// before their children, the root first; std::runtime_error when the hierarchy has no root.
std::vector<TreeMember> wholeTree(db::Container& system, const std::filesystem::path& dataRoot);
// The same over the system database at `systemDb`, open for the call only.
std::vector<TreeMember> wholeTree(const std::filesystem::path& systemDb,
                                  const std::filesystem::path& dataRoot);

// Where an organisation's reports open in the installation of `systemDb` and `vuzIni`, as the current one.
report::ReportPlaces placesOf(const OrgLink& org, const std::filesystem::path& systemDb,
                              const std::filesystem::path& vuzIni);

// The per cent of the root's figures the demo installation gives an organisation of that depth: a
// quarter of its parent's (100, 25, 6, ...).
int demoShare(int depth);

}  // namespace pelt::framework::consolidation
