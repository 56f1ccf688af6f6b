/*
 * Builds one demo installation in a temporary folder and checks it from the outside, in the order
 * a program would meet it: the settings files, then the system database, then the data folders.
 * The tree read from data_sys.db drives the last part, since its rows are turned into folder paths
 * whose databases are opened. The checks therefore build on each other, and a wrong root or an
 * empty tree ends the test early.
 */
#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/fs/program_folder.h"
#include "platform/text/app_conf.h"
#include "platform/text/ini_file.h"
#include "schema/demo_installation.h"
#include "schema/system_tables.h"
#include "shell/core/org_tree.h"
#include "support/temp_dir.h"

namespace pelt::schema {
namespace {

TEST(DemoInstallation, StartsWithATreeWhoseFoldersHoldBuiltDatabases) {
    test::TempDir dir;
    test::writeBytes(dir / "style.conf", "[VQForm]\nBackColor = 1, 2, 3\n");
    {
        // Made as scripts/make-demo makes it: the folder named relative to the current one.
        const auto previous = std::filesystem::current_path();
        // The name "demo" resolves against the current folder, so this switch puts the
        // installation inside the temporary one. The current folder belongs to the whole process
        // and is put back for the checks and tests that follow.
        std::filesystem::current_path(dir.path());
        makeDemoInstallation("demo", fs::programFolder(), dir / "style.conf");
        std::filesystem::current_path(previous);
    }

    const auto vuz = dir / "demo" / "vuz.ini";
    const auto root = dir / "demo" / "data";
    // Joining an empty name adds a trailing separator, so the stored path has to end in one, as in
    // .../demo/data/.
    EXPECT_EQ(text::GetAppConf(vuz, "DB_R_PATH"), (root / "").string());
    EXPECT_EQ(text::ReadFileIni(vuz, "CONF", "is_update"), "0");
    EXPECT_EQ(text::ReadFileIni(vuz, "CONF", "FormUv"), "1");
    EXPECT_EQ(text::ReadFileIni(vuz, "CONF", "DCS_NOT"), "0");
    // The outside programs' tables lie inside the installation, wherever the program starts.
    for (const auto& [section, key] :
         {std::pair{"VORLEN_PATH", "VORLEN_PATH_TO_ZACHTO"}, {"KAZNA_PATH", "KAZNA_PATH_TO_DOCS"}}) {
        const std::filesystem::path path = text::ReadFileIni(vuz, section, key).value_or("");
        EXPECT_TRUE(path.is_absolute()) << key << " " << path;
        // Relative to the installation, .../demo/outside/x starts with "outside"; a path elsewhere
        // on the same root would start with "..".
        EXPECT_EQ(path.lexically_relative(dir / "demo").begin()->string(), "outside") << key;
    }
    const auto stamp = text::ReadFileIni(root / "dataexe.ini", "CONF", "dataexe");
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(*stamp, text::ReadFileIni(vuz, "CONF", "dataexe"));
    EXPECT_TRUE(std::filesystem::exists(dir / "demo" / "vqlib.conf"));

    db::Container system(root / "data_sys" / "data_sys.db", db::OpenMode::ReadOnly);
    const auto tree = shell::get_sel_org_cursor(shell::readHierarchy(system));
    // A hard stop, because front() on an empty tree is undefined.
    ASSERT_GE(tree.size(), 5u);
    const std::string rootKey = tree.front().p_child;
    std::size_t deepest = 0;
    for (const auto& row : tree) {
        const auto folder = shell::get_db_path(system, root, rootKey, row.p_child);
        EXPECT_TRUE(std::filesystem::exists(folder / "my" / "kazna.db")) << folder;
        EXPECT_TRUE(std::filesystem::exists(folder / "data_sys" / "data_sys.db")) << folder;
        db::Container report(folder / "my" / "kazna.db", db::OpenMode::ReadOnly);
        EXPECT_GT(db::Table::stored(report, "zachto").count(), 0);
        // Dividing the length of the indent by 8 turns it into a level: 16 characters give 2, the
        // depth expected after the loop.
        deepest = std::max(deepest, shell::create_indent_in_tree("", row.p_child, tree).size() / 8);
    }
    EXPECT_EQ(deepest, 2u);
    // The target now exists, so a second build has to refuse it.
    EXPECT_THROW(makeDemoInstallation(dir / "demo", fs::programFolder(), dir / "style.conf"),
                 std::runtime_error);
}

}  // namespace
}  // namespace pelt::schema
