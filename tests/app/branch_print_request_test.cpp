// The labour report's period print of the current organisation takes its heading name and kind from
// the organisation's settings rows, which are not among the loaded setting globals.
#include <gtest/gtest.h>

#include "app/branch_forms.h"
#include "platform/db/container.h"
#include "schema/system_tables.h"
#include "support/demo_state.h"
#include "support/demo_tree.h"

using namespace pelt;

TEST(BranchPrintRequest, TakesTheOrganisationsOwnSettingsRows) {
    test::TempDir dir;
    test::openDemoInstallation(dir.path());
    const auto tree = test::enterDemoRoot();
    // The faculty: below the root, with two departments below it.
    const auto& faculty = tree.members.at(1).link;
    {
        db::Container system(tree.systemDb);
        db::Table settings(system, schema::settings());
        settings.insert(db::FieldValues{
            {"p_child", faculty.key}, {"c_name", "R_NAME_D"}, {"c_val", "факультету економіки"}});
        // A later row of a setting counts.
        settings.insert(db::FieldValues{{"p_child", faculty.key}, {"c_name", "TYPE_ORG"}, {"c_val", "3"}});
    }
    shell::appState().CURRENT_ORG = faculty.key;

    const auto request = app::labourPrintRequest({{2026, 1, 1}, {2026, 3, 31}});

    EXPECT_EQ(request.rNameD, "факультету економіки");
    EXPECT_EQ(request.ownKind, 3);
    EXPECT_FALSE(request.isRoot);
    EXPECT_EQ(request.subordinates.size(), 2u);
    EXPECT_EQ(request.ownName, "Факультет економіки та управління");
}
