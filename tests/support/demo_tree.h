#pragma once
// The organisation tree of the current demo installation (openDemoInstallation), entered at its root:
// the root becomes the current organisation, as the user who consolidates the subordinates logs in.
#include <filesystem>
#include <vector>

#include "framework/consolidation/tree_walk.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"

namespace pelt::test {

struct DemoTree {
    std::filesystem::path systemDb;
    std::vector<framework::consolidation::TreeMember> members;  // the root first

    // Where the organisation's reports open, as the current one.
    framework::report::ReportPlaces places(const framework::consolidation::OrgLink& org) const {
        return framework::consolidation::placesOf(org, systemDb, shell::appState().lcfileini);
    }
};

inline DemoTree enterDemoRoot() {
    auto& state = shell::appState();
    DemoTree tree{state.DB_SYS_PATH / shell::kSystemDatabase, {}};
    tree.members = framework::consolidation::wholeTree(tree.systemDb, state.MAIN_DB_PATH);
    state.THIS_ORG = state.CURRENT_ORG = tree.members.front().link.key;
    return tree;
}

}  // namespace pelt::test
