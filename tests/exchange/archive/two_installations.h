#pragma once
// The gtest fixture of a sending installation and the parent's installation that receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "exchange/archive/archive_fixture.h"
#include "exchange/archive/graft.h"

namespace pelt::exchange::archive::test_support {

// What the action was refused with; "accepted" when it went through.
inline std::string refusal(const std::function<void()>& action) {
    try {
        action();
    } catch (const ArchiveRefusal& error) {
        return error.what();
    }
    return "accepted";
}

// A sending installation and the parent's installation that receives.
struct TwoInstallations : ::testing::Test {
    test::TempDir dir;
    Installation sender{dir / "a"};
    Installation parent{dir / "b"};

    // The parent root's subordinate in folder `folder`.
    Subordinate subordinate(const std::string& folder) {
        for (auto& sub : subordinatesOf(parent.receiving(), false))
            if (sub.folder.filename() == folder) return sub;
        ADD_FAILURE() << "no subordinate " << folder;
        return {};
    }
};

}  // namespace pelt::exchange::archive::test_support
