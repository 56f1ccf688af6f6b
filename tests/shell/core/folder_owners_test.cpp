/*
 * Checks which organisation owns a data folder and who else works in it, on a small tree that
 * mixes own, blank, repeated and refused folder names. The rows are written to a fresh system
 * database first, and FolderOwners is built from it afterwards. One table of cases then questions
 * the folder, the owner and the sharers of each organisation, and the text shown to the user is
 * checked last.
 */
#include "shell/core/folder_owners.h"

#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "support/temp_dir.h"

namespace pelt::shell {
namespace {

TEST(FolderOwners, AFolderBelongsToTheOrganisationNearestTheRootAndIsSharedWithAnyoneInsideIt) {
    test::TempDir dir;
    schema::db_regeneration_sys(dir / "data_sys");
    db::Container system(dir / "data_sys" / "data_sys.db");
    std::map<std::string, std::string> keys;
    // Adds one organisation under a parent that was added before it; at() throws for an unknown
    // parent. A null folder writes no settings row, while a blank string writes a row with a blank
    // name. Generated keys are kept by name, so the cases can speak of names.
    const auto add = [&](const std::string& name, const std::string& parent, const char* folder) {
        db::Table org(system, schema::org());
        keys[name] =
            std::string(org.get(org.insert(db::FieldValues{{"napos", name}}))->operator[]("pkey").text());
        db::Table(system, schema::hierarchy())
            .insert(db::FieldValues{{"p_parent", parent.empty() ? std::string() : keys.at(parent)},
                                    {"p_child", keys[name]}});
        if (folder)
            db::Table(system, schema::settings())
                .insert(db::FieldValues{{"p_child", keys[name]}, {"c_name", "U_ORG_DIR"}, {"c_val", folder}});
    };
    add("R", "", nullptr);
    add("A", "R", "a");
    add("AS", "A", " ");     // works in A's folder
    add("AS1", "AS", "s1");  // below it, a folder of its own inside A's
    add("B", "R", "b");
    add("B2", "R", "b");  // names B's folder
    add("U", "R", "../u");
    add("X", "R", "x");
    add("XB", "R", " ");     // works in the root's folder
    add("XB1", "XB", "x");   // so names X's folder
    add("XB2", "XB1", "y");  // and this one lies inside X's folder, though not in X's subtree
    // Built once the tree is complete, with R as the root whose folder is data itself.
    const FolderOwners owners(system, dir / "data", keys.at("R"));
    struct Case {
        const char* org;
        const char* folder;
        const char* owner;
        std::vector<std::string> sharers;
    };
    // Sharers are the others whose folder is this one or lies in it, except those in the
    // organisation's own subtree. XB works in data with R, so R and the subtrees beside XB are
    // listed, but not XB1 and XB2 below it, nor U, which has no folder. B and B2 stand equally
    // near the root, and B, added first, is the owner.
    const Case cases[] = {
        {"R", "data", "R", {}},
        {"A", "data/a", "A", {}},  // AS is inside A's own subtree
        {"AS", "data/a", "A", {"A"}},
        {"AS1", "data/a/s1", "AS1", {}},
        {"B", "data/b", "B", {"B2"}},
        {"B2", "data/b", "B", {"B"}},
        {"U", "", "U", {}},  // an unsafe name gives no folder
        {"X", "data/x", "X", {"XB1", "XB2"}},
        {"XB", "data", "R", {"R", "A", "AS", "AS1", "B", "B2", "X"}},
        {"XB1", "data/x", "X", {"X"}},
        {"XB2", "data/x/y", "XB2", {}},  // X's folder around it is not X's own databases
    };
    for (const auto& c : cases) {
        // An empty text in the table stands for an empty path, the answer for an organisation
        // without a folder.
        EXPECT_EQ(owners.folderOf(keys.at(c.org)), c.folder[0] ? dir / c.folder : std::filesystem::path())
            << c.org;
        EXPECT_EQ(owners.ownerOf(keys.at(c.org)), keys.at(c.owner)) << c.org;
        EXPECT_EQ(owners.isOwner(keys.at(c.org)), std::string(c.org) == c.owner) << c.org;
        std::vector<std::string> sharers;
        for (const auto& name : c.sharers) sharers.push_back(keys.at(name));
        // Compared as a vector, so the order counts too: R first, then the organisations in tree
        // order.
        EXPECT_EQ(owners.sharersOf(keys.at(c.org)), sharers) << c.org;
        // Owning the folder is more than being its owner: A and X are both owners, but X has
        // sharers and so does not own its folder alone.
        EXPECT_EQ(owners.ownsFolder(keys.at(c.org)), c.sharers.empty()) << c.org;
    }
    EXPECT_EQ(sharedFolderText(system, owners, keys.at("AS")),
              "Организация «AS» работает в каталоге " + (dir / "data/a").string() +
                  " вместе с «A»: это не её собственный каталог.");
    // A has nobody from outside its subtree in its folder, so there is nothing to tell the user.
    EXPECT_EQ(sharedFolderText(system, owners, keys.at("A")), std::nullopt);
}

}  // namespace
}  // namespace pelt::shell
