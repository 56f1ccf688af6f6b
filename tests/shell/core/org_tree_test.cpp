/*
 * Checks the organisation tree kept in the hierarchy and settings tables: finding or creating the
 * root, deriving data folders from the folder names on the way down, and listing the tree depth
 * first. Folders can be had in two ways, by queries for one key or from OrgFolders, which reads
 * the tables once, and the tests hold both to the same results and errors. The fixture writes real
 * rows to a temporary database, while the listing tests work on plain vectors of rows. Damaged
 * trees with loops are included, and the walks must still end.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/org_folders.h"
#include "shell/core/org_tree.h"
#include "support/temp_dir.h"

namespace pelt::shell {
namespace {

// Opens a newly built system database for each test. The container is held by pointer because it
// can be opened only after SetUp has created the file.
class OrgTree : public ::testing::Test {
protected:
    void SetUp() override {
        schema::db_regeneration_sys(dir / "data_sys");
        system = std::make_unique<db::Container>(dir / "data_sys" / "data_sys.db");
    }
    // Adds an organisation with its hierarchy row and returns the generated key. An empty folder
    // writes no settings row at all, which is not the same as a row holding blanks.
    std::string addOrg(std::string_view name, std::string_view parent, std::string_view folder = {}) {
        db::Table org(*system, schema::org());
        // The key is made on insertion, so the row is read back by its record number to learn it.
        auto key = std::string(
            org.get(org.insert(db::FieldValues{{"napos", std::string(name)}}))->operator[]("pkey").text());
        db::Table(*system, schema::hierarchy())
            .insert(db::FieldValues{{"p_parent", std::string(parent)}, {"p_child", key}});
        if (!folder.empty())
            db::Table(*system, schema::settings())
                .insert(db::FieldValues{
                    {"p_child", key}, {"c_name", "U_ORG_DIR"}, {"c_val", std::string(folder)}});
        return key;
    }

    test::TempDir dir;
    std::unique_ptr<db::Container> system;
};

TEST_F(OrgTree, FirstStartCreatesTheRootWithTemplateSettingsOnce) {
    db::Table settings(*system, schema::settings());
    // Rows with a blank p_child are the template that a new root receives as its own settings.
    for (const char* name : {"NL", "CODE_SET", "U_ORG_DIR"})
        settings.insert(db::FieldValues{{"p_child", ""}, {"c_name", name}, {"c_type", "C"}});
    // Without any organisation there is no root to set, so the caller has to create one first.
    EXPECT_FALSE(set_this_org(*system));
    EXPECT_TRUE(create_new_org(*system));
    ASSERT_TRUE(set_this_org(*system));
    const std::string root = appState().THIS_ORG;
    auto org = db::Table(*system, schema::org()).fetch();
    ASSERT_EQ(org.size(), 1u);
    EXPECT_EQ(org[0]["napos"].text(), kFirstOrgName);
    EXPECT_EQ(org[0]["iord"].integer(), 999999);
    // The three template rows are copied under the new key, and the next check shows that the
    // originals remain for later use.
    EXPECT_EQ(settings.count({.where = "p_child = :k", .params = {{"k", root, "p_child"}}}), 3);
    EXPECT_EQ(settings.count({.where = "p_child = ''"}), 3);

    // A second call refuses, so a restart neither adds another organisation nor changes the root.
    EXPECT_FALSE(create_new_org(*system));
    EXPECT_TRUE(set_this_org(*system));
    EXPECT_EQ(appState().THIS_ORG, root);
}

// The root is the first undeleted row in parent order (the second row, which would come first, is marked):
// of the blank parents the first by record number; without one, the parents in machine order (є before
// Б, which UTF-8 bytes put the other way round).
TEST_F(OrgTree, TheRootIsTheFirstRowInParentOrder) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> rows;  // parent, child
        std::string root;
    };
    // In the first case R1 is marked, so the second blank parent wins, and its child "r2 " comes
    // back as R2, trimmed and in upper case. In the second, Є is marked and єва sorts before Бук,
    // which gives C1.
    const Case cases[] = {
        {{{"ZZ", "C1"}, {"", "R1"}, {"", "r2 "}, {"", "R3"}}, "R2"},
        {{{"Бук", "C2"}, {"Є", "C4"}, {"єва", "c1"}}, "C1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        db::Table hierarchy(*system, schema::hierarchy());
        // Emptying the table makes the numbering start again, so record 2 below is the second row
        // of the current case.
        hierarchy.zap();
        for (const auto& [parent, child] : c.rows)
            hierarchy.insert(db::FieldValues{{"p_parent", parent}, {"p_child", child}});
        hierarchy.markDeleted(2);
        ASSERT_TRUE(set_this_org(*system));
        EXPECT_EQ(appState().THIS_ORG, c.root);
    }
}

TEST_F(OrgTree, DataFolderFollowsTheFolderNamesDownThreeLevels) {
    // The root's own folder name is not used: its data lies directly in the data folder.
    const auto root = addOrg("Управління", "", "ignored");
    const auto school = addOrg("Школа №5", root, "school5");
    const auto klass = addOrg("Клас", school, "class2");
    const auto lost = std::string("_NOTINTREE");
    const std::filesystem::path data = "/data";
    EXPECT_EQ(get_db_path(*system, data, root, root), data);
    EXPECT_EQ(get_db_path(*system, data, root, school), data / "school5");
    // Each level adds its name to that of its parent: /data, then school5, then class2.
    EXPECT_EQ(get_db_path(*system, data, root, klass), data / "school5" / "class2");
    // A key the tree does not hold has no folder, never the root's.
    EXPECT_THROW(get_db_path(*system, data, root, lost), OrgNotInTree);
    // A blank folder name adds a lone separator: the organisation shares its parent's folder.
    const auto blank = addOrg("Без каталогу", school);
    db::Table(*system, schema::settings())
        .insert(db::FieldValues{{"p_child", blank}, {"c_name", "U_ORG_DIR"}, {"c_val", "   "}});
    // A level with a blank name adds nothing, but the levels below it still add theirs.
    const auto below = addOrg("Філія", blank, "branch");
    EXPECT_EQ(get_db_path(*system, data, root, blank), data / "school5");
    EXPECT_EQ(get_db_path(*system, data, root, below), data / "school5" / "branch");
}

TEST_F(OrgTree, UnsafeFolderNameIsRefusedNamingTheOrganisation) {
    const auto root = addOrg("Управління", "");
    for (const char* bad : {"..", "../../etc", "/abs", "a\\b", "c:x"}) {
        // The refused name is also put in the organisation's name, so each round has its own
        // organisation to report.
        const auto child = addOrg(std::string("Чужа ") + bad, root, bad);
        try {
            get_db_path(*system, "/data", root, child);
            // Reached only when a path was returned, which must not happen for these names.
            ADD_FAILURE() << bad;
        } catch (const OrgFolderError& e) {
            // The message has to name the organisation, because the user must find the one whose
            // folder name needs changing.
            EXPECT_NE(std::string(e.what()).find("Чужа"), std::string::npos);
        }
    }
}

TEST(FolderName, TheOrganisationsOwnDatabaseFoldersAreRefusedInAnyLetterCase) {
    struct Case {
        std::string_view name;
        bool safe;
    };
    // my, data_sys and data_otr are refused as whole names in any letter case, so my2 and data_sy
    // pass. The others are refused for their form: empty, dots, separators, a colon or a control
    // character.
    const Case cases[] = {
        {"my", false},     {"MY", false},  {"Data_Sys", false}, {"DATA_OTR", false}, {"my2", true},
        {"data_sy", true}, {"o12", true},  {"Школа", true},     {".", false},        {"..", false},
        {"", false},       {"a/b", false}, {"a\\b", false},     {"c:x", false},      {"a\tb", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isSafeFolderName(c.name), c.safe) << c.name;
}

TEST_F(OrgTree, DepthFirstListingAndIndents) {
    const auto r = addOrg("R", "");
    const auto a = addOrg("A", r);
    const auto b = addOrg("B", r);
    const auto a1 = addOrg("A1", a);
    const auto tree = get_sel_org_cursor(readHierarchy(*system));
    ASSERT_EQ(tree.size(), 4u);
    // A1 comes directly after its parent A and before B, although its row was added last.
    EXPECT_EQ(tree[0].p_child, r);
    EXPECT_EQ(tree[1].p_child, a);
    EXPECT_EQ(tree[2].p_child, a1);
    EXPECT_EQ(tree[2].p_parent, a);
    EXPECT_EQ(tree[3].p_child, b);
    // Eight blanks for each level: A1 lies two levels below the root and gets 16, the root gets
    // none.
    EXPECT_EQ(create_indent_in_tree("A1", a1, tree), std::string(16, ' ') + "A1");
    EXPECT_EQ(create_indent_in_tree("R", r, tree), "R");
    // A key that is not in the listing leaves the name without an indent.
    EXPECT_EQ(create_indent_in_tree("X", "_NONE", tree), "X");
}

// Builds one tree with the odd cases together, then asks both ways for the same keys; get_db_path
// serves as the measure for OrgFolders.
TEST_F(OrgTree, FoldersReadOnceAreThoseOfTheQueriesForEveryKey) {
    const auto root = addOrg("Управління", "", "ignored");
    const auto school = addOrg("Школа", root, "school");
    const auto klass = addOrg("Клас", school, "class");
    const auto moved = addOrg("Перенесена", klass, "moved");
    db::Table hierarchy(*system, schema::hierarchy());
    db::Table settings(*system, schema::settings());
    // A second folder row of one child: the first one counts.
    settings.insert(db::FieldValues{{"p_child", moved}, {"c_name", "u_org_dir "}, {"c_val", "second"}});
    // A marked hierarchy row and a marked folder row are not seen.
    const auto orphan = addOrg("Сирота", root, "orphan");
    // With its hierarchy row marked, the organisation still exists but has no place in the tree.
    hierarchy.markDeleted(
        hierarchy.fetch({.where = "p_child = :k", .params = {{"k", orphan}}}).front().recno());
    const auto hidden = addOrg("Прихована", school, "hidden");
    // Only the folder row is marked here, so the organisation stays in the tree and falls back to
    // its parent's folder.
    settings.markDeleted(
        settings.fetch({.where = "p_child = :k", .params = {{"k", hidden}}}).front().recno());
    const auto cycleA = addOrg("Петля А", "", "a");
    const auto cycleB = addOrg("Петля Б", cycleA, "b");
    // The parent is changed after both exist, so A hangs under B and B under A, and a climb from
    // either does not reach the root.
    hierarchy.update(hierarchy.fetch({.where = "p_child = :k", .params = {{"k", cycleA}}}).front().recno(),
                     db::FieldValues{{"p_parent", cycleB}});
    const auto unsafe = addOrg("Чужа", school, "../x");
    const auto belowUnsafe = addOrg("Під чужою", unsafe, "below");

    const std::filesystem::path data = "/data";
    // Created after the last change to the tables, because the folders are read once.
    const OrgFolders folders(*system, data, root);
    // Besides the real keys there are a key with trailing blanks, one with a letter too many, an
    // unknown one and an empty one, to compare how the two ways match keys.
    const std::string keys[] = {root,   school, klass,       moved,        orphan,       hidden,       cycleA,
                                cycleB, unsafe, belowUnsafe, klass + "  ", school + "Z", "_NOTINTREE", ""};
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        std::string queried;
        std::string read;
        try {
            // Errors are turned into text, so that the comparison covers the message as well as
            // the path. Keys outside the tree must arrive in this catch too.
            queried = get_db_path(*system, data, root, key).string();
        } catch (const OrgFolderError& e) {
            queried = std::string("error: ") + e.what();
        }
        try {
            read = folders.folderOf(key).string();
        } catch (const OrgFolderError& e) {
            read = std::string("error: ") + e.what();
        }
        EXPECT_EQ(read, queried);
    }
    // The second folder row of this child, named in another letter case, has no effect.
    EXPECT_EQ(folders.folderOf(moved), data / "school" / "class" / "moved");
    EXPECT_EQ(folders.folderOf(hidden), data / "school");
    // The refused name belongs to the parent, yet the organisation below it has no folder either,
    // since its path would pass through that name.
    EXPECT_THROW(folders.folderOf(belowUnsafe), OrgFolderError);
}

// Many more organisations in the tree than folder rows: every one is still found, those without a
// folder row in their parent's folder.
TEST_F(OrgTree, EveryOrganisationOfAWideTreeIsFound) {
    const auto root = addOrg("Управління", "", "ignored");
    std::vector<std::pair<std::string, std::filesystem::path>> expected;
    const std::filesystem::path data = "/data";
    for (int school = 0; school < 150; ++school) {
        // Every tenth school gets a folder row, which makes 15 rows for 150 schools; the rest are
        // expected in the root's folder.
        const std::string folder = school % 10 == 0 ? "s" + std::to_string(school) : "";
        expected.emplace_back(addOrg("Школа " + std::to_string(school), root, folder),
                              folder.empty() ? data : data / folder);
    }
    // Position 140 is divisible by ten, so this school has the folder s140 and the class below it
    // gets a second level.
    const auto klass = addOrg("Клас", expected[140].first, "class");
    expected.emplace_back(klass, data / "s140" / "class");
    const OrgFolders folders(*system, data, root);
    for (const auto& [key, folder] : expected) EXPECT_EQ(folders.folderOf(key), folder) << key;
    EXPECT_THROW(folders.folderOf("_NOTINTREE"), OrgNotInTree);
}

// A folder's text is the root's with a separator, then the folder names each closed by one; a text
// that differs in a letter's case or a separator is not it.
TEST_F(OrgTree, FolderTextsAndTheirComparison) {
    const auto root = addOrg("Управління", "", "ignored");
    const auto school = addOrg("Школа", root, "school");
    const auto klass = addOrg("Клас", school, "class");
    const auto blank = addOrg("Без каталогу", school);
    db::Table(*system, schema::settings())
        .insert(db::FieldValues{{"p_child", blank}, {"c_name", "U_ORG_DIR"}, {"c_val", " "}});
    // The root's text is varied while the tree stays the same. A root that already ends in a
    // separator gets no second one, and an empty root adds no separator in front, so its own text
    // is empty.
    const struct {
        const char* root;
        std::string key;
        std::string text;
    } cases[] = {
        {"/data", root, "/data/"},
        {"/data", school, "/data/school/"},
        {"/data", klass, "/data/school/class/"},
        {"/data", blank, "/data/school/"},
        {"/data/", klass, "/data/school/class/"},
        {"/data/", root, "/data/"},
        {"", root, ""},
        {"", klass, "school/class/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " " + c.key);
        const OrgFolders folders(*system, c.root, root);
        EXPECT_EQ(folders.folderTextOf(c.key), c.text);
        EXPECT_TRUE(folders.hasFolderText(c.key, c.text));
        EXPECT_FALSE(folders.hasFolderText(c.key, c.text + "/"));
        // An empty text has no last character to cut or change, and the size minus two below would
        // wrap round.
        if (c.text.empty()) continue;
        EXPECT_FALSE(folders.hasFolderText(c.key, c.text.substr(0, c.text.size() - 1)));
        std::string otherCase = c.text;
        // The place before the closing separator holds the last letter: /data/ becomes /datA/.
        otherCase[otherCase.size() - 2] = static_cast<char>(std::toupper(otherCase[otherCase.size() - 2]));
        EXPECT_FALSE(folders.hasFolderText(c.key, otherCase));
    }
}

TEST(OrgTreeListing, EachChildOnceWhereTheDepthFirstWalkFirstReachesIt) {
    // Rows before their parent's row, and C under two parents.
    const std::vector<TreeRow> source = {{"A", "A1"}, {"", "R"},  {"R", "C"},
                                         {"R", "A"},  {"A", "C"}, {"C", "C1"}};
    // The walk takes children in row order. Under R comes C with C1, then A with A1; the row that
    // puts C under A is left out because C has been listed already.
    std::vector<std::string> order;
    for (const auto& row : get_sel_org_cursor(source)) order.push_back(row.p_parent + ">" + row.p_child);
    EXPECT_EQ(order, (std::vector<std::string>{">R", "R>C", "C>C1", "R>A", "A>A1"}));
    // Each pair is the position in the source and the depth: C1 is row 5 at depth 2, and A1 is row
    // 0 at depth 2.
    std::vector<std::pair<std::size_t, std::size_t>> positionsAndDepths;
    for (const auto& listed : listedRows(source)) positionsAndDepths.emplace_back(listed.row, listed.depth);
    EXPECT_EQ(positionsAndDepths,
              (std::vector<std::pair<std::size_t, std::size_t>>{{1, 0}, {2, 1}, {5, 2}, {3, 1}, {0, 2}}));
    // Started at A, the listing leaves out A itself, and C now appears under A, since the row
    // under R is not part of this walk.
    order.clear();
    for (const auto& row : get_sel_org_cursor(source, "A")) order.push_back(row.p_child);
    EXPECT_EQ(order, (std::vector<std::string>{"A1", "C", "C1"}));
    // C1 is counted through R and C, the way the listing first reaches it, and not through A,
    // which would give 3.
    const TreeDepths depths(source);
    EXPECT_EQ(depths.of("C1"), 2u);
    EXPECT_EQ(depths.of("A1"), 2u);
    EXPECT_EQ(depths.of("R"), 0u);
}

TEST(OrgTreeListing, CycleInDamagedDataEnds) {
    const std::vector<TreeRow> source = {{"", "R"}, {"R", "A"}, {"A", "B"}, {"B", "A"}};
    // R, A and B are listed; the fourth row would bring A a second time and is dropped, which ends
    // the loop.
    EXPECT_EQ(get_sel_org_cursor(source).size(), 3u);
    // Without a root the climb stops after as many steps as the listing has rows.
    const std::vector<TreeRow> loop = {{"B", "A"}, {"A", "B"}};
    // Two rows allow two steps, and at eight blanks a step that gives the 16.
    EXPECT_EQ(create_indent_in_tree("A", "A", loop), std::string(16, ' ') + "A");
}

}  // namespace
}  // namespace pelt::shell
