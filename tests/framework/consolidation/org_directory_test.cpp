/*
 * Checks how OrgDirectory turns the hierarchy, organisation and settings tables into links with a
 * name, a folder, a report database and a ZAM_K flag, and that normalText agrees with the standard
 * path normalisation. The directory test first adds rows to the fixture's system database, then
 * builds the directory and asks it for children, for the root and for a parent.
 */
#include "framework/consolidation/org_links.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/consolidation/tree_fixture.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"

namespace pelt::framework::consolidation {
namespace {

struct OrgDirectoryTest : ::testing::Test, test::OrgTreeFixture {};

TEST_F(OrgDirectoryTest, ChildrenComeWithTheirNamesFoldersDatabasesAndZamK) {
    // The rows are found as orgSetting finds them: names without blanks in any letter case; the first
    // folder row counts and the last ZAM_K row.
    setting("A1", " u_org_dir ", "other");
    // The later row wins, so 1 followed by 0 leaves the flag of A1 false.
    setting("A1", "ZAM_K", "1");
    setting("A1", " zam_k", "0");
    // Blanks and decimals around the value do not matter: this reads as 1 and sets the flag, while
    // the 2 given to B does not.
    setting("A2", "Zam_K", " 1.00 ");
    setting("B", "ZAM_K", "2");
    // A child without a row in org is named by its key.
    db::Table(*system, schema::hierarchy())
        .insert(db::FieldValues{{"p_parent", keys.at("A")}, {"p_child", "NOROW"}});
    // The flag belongs to A alone and shows in its link under R. NOROW has no settings, so it
    // works in A's folder but does not take over A's flag.
    setting("A", "zam_k", "1");

    const OrgTree tree = treeAt("A");
    const OrgDirectory orgs(tree);
    const auto at = dir.path();
    struct Expected {
        std::string key, name;
        std::filesystem::path folder;
        bool zamK;
    };
    // The children are compared by index, so these lists follow the order in which the hierarchy
    // rows were inserted; NOROW came last.
    const std::vector<Expected> ofA = {{keys.at("A1"), "A1", at / "a" / "a1", false},
                                       {keys.at("A2"), "A2", at / "a" / "a2", true},
                                       {"NOROW", "NOROW", at / "a", false}};
    const std::vector<Expected> ofR = {{keys.at("A"), "A", at / "a", true},
                                       {keys.at("B"), "B", at / "b", false}};
    // The tree's current organisation is A, yet the directory must also answer for R above it.
    for (const auto& [parent, expected] : {std::pair{"A", ofA}, std::pair{"R", ofR}}) {
        const std::vector<OrgLink> children = orgs.childrenOf(keys.at(parent));
        ASSERT_EQ(children.size(), expected.size()) << parent;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const OrgLink& link = children[i];
            EXPECT_EQ(link.key, expected[i].key) << parent << " " << i;
            EXPECT_EQ(link.name, expected[i].name) << parent << " " << i;
            // Comparing the native text is stricter than comparing paths, which would accept a
            // doubled separator as equal.
            EXPECT_EQ(link.folder.native(), expected[i].folder.native()) << parent << " " << i;
            EXPECT_EQ(link.reportDb.native(), shell::reportDatabaseOf(expected[i].folder).native())
                << parent << " " << i;
            EXPECT_EQ(link.zamK, expected[i].zamK) << parent << " " << i;
        }
    }
    // The root has no U_ORG_DIR row, so its folder is the tree's root folder itself.
    const OrgLink root = orgs.linkOf(keys.at("R"));
    EXPECT_EQ(root.name, "R");
    EXPECT_EQ(root.folder.native(), at.native());
    EXPECT_EQ(orgs.parentOf(keys.at("A1")), keys.at("A"));
}

// The expected text is computed by the library, not written down. For example, "a/b/../c" gives
// "a/c" and "a/.." gives ".", while "a/..b" and "a/..." are ordinary names that merely contain
// dots and must stay as they are.
TEST(NormalText, GivesWhatLexicallyNormalGives) {
    for (const char* text : {"",
                             ".",
                             "..",
                             "/",
                             "//",
                             "a",
                             "/a/b",
                             "a/b/",
                             "a//b",
                             "//a",
                             "a/./b",
                             "./a",
                             "a/.",
                             "a/..",
                             "../a",
                             "a/b/../c",
                             "/..",
                             "/./a",
                             ".a/b.",
                             "a/..b",
                             "a/...",
                             "/tmp/x/a/./my/kazna.db",
                             "/tmp/x/a/my/kazna.db",
                             "/tmp/x//a/my/kazna.db"}) {
        const std::filesystem::path path(text);
        EXPECT_EQ(normalText(path), path.lexically_normal().native()) << text;
    }
}

}  // namespace
}  // namespace pelt::framework::consolidation
