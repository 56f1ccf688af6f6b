/*
 * Checks the packing of databases for the current organisation and for a whole tree, along with
 * the estimate correction that walks the same tree. Each database starts with one live and one
 * marked row, so a count of all rows gives 1 when packed and 2 when untouched. The fixture points
 * the global application state at folders in a temporary directory and puts it back at the end.
 * Tests queue the answer to the question in messages, run the packing, then compare row counts,
 * files, messages and the showing and hiding of the wait window.
 */
#include "schema/maintenance/pack_db.h"

#include <gtest/gtest.h>

#include "maintenance_fixture.h"
#include "schema/maintenance/estimate_correction.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "support/wait_log.h"

namespace pelt::schema::maintenance {
namespace {

namespace fs = std::filesystem;

// One database with a marked row in table t, and a .bak file beside it.
void makeDatabase(const fs::path& file) {
    fs::create_directories(file.parent_path());
    db::Container container(file, db::OpenMode::OpenOrCreate);
    db::ensureTable(container, test::reportTable("t"));
    db::Table table = db::Table::stored(container, "t");
    table.insert(db::FieldValues{{"kpk", 1}});
    table.markDeleted(table.insert(db::FieldValues{{"kpk", 2}}));
    test::writeBytes(file.parent_path() / "t.bak", "old");
    test::writeBytes(file.parent_path() / "t.txt", "keep");
}

// Marked rows count as well: the live count would be 1 both before and after packing and prove
// nothing.
std::int64_t allRows(const fs::path& file) {
    db::Container container(file, db::OpenMode::ReadOnly);
    return db::Table::stored(container, "t").count({.withDeleted = true});
}

class PackDb : public ::testing::Test {
protected:
    // saved copies the global state before the body changes it, and the destructor writes it back
    // so that later tests do not see these paths.
    PackDb() : saved(shell::appState()) {
        auto& state = shell::appState();
        state.DB_R_PATH = dir / "org";
        state.DB_SYS_PATH = dir / "data_sys";
        state.gOtr = false;
        makeDatabase(shell::reportDatabaseOf(state.DB_R_PATH));
        makeDatabase(shell::branchDatabaseOf(state.DB_R_PATH));
        makeDatabase(state.DB_SYS_PATH / shell::kSystemDatabase);
    }
    ~PackDb() override { shell::appState() = saved; }

    test::TempDir dir;
    test::ScopedMessages messages;
    shell::AppState saved;
};

TEST_F(PackDb, PacksReportAndSystemButNotBranchWhenItIsOff) {
    messages->answers = {true};
    int closed = 0;
    // The number in each event is the count of messages shown by then.
    test::WaitLog wait(messages);
    EXPECT_TRUE(packCurrentOrganisation([&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    // Shown after the question, hidden before the closing message.
    EXPECT_EQ(wait.events, (std::vector<test::WaitLog::Event>{{true, 1}, {false, 1}}));
    const auto& state = shell::appState();
    // Packing removes the marked row and the .bak file beside the database, and leaves other files
    // such as t.txt alone.
    for (const auto& file :
         {shell::reportDatabaseOf(state.DB_R_PATH), state.DB_SYS_PATH / shell::kSystemDatabase}) {
        EXPECT_EQ(allRows(file), 1);
        EXPECT_FALSE(fs::exists(file.parent_path() / "t.bak"));
        EXPECT_TRUE(fs::exists(file.parent_path() / "t.txt"));
    }
    EXPECT_EQ(allRows(shell::branchDatabaseOf(state.DB_R_PATH)), 2);
    EXPECT_EQ(messages->shown.back().text, "Упаковка БД по этой организации завершена!");
}

TEST_F(PackDb, BranchIsPackedWhenOn) {
    shell::appState().gOtr = true;
    // pack_db() does the work without asking, so no answer is queued here.
    pack_db();
    EXPECT_EQ(allRows(shell::branchDatabaseOf(shell::appState().DB_R_PATH)), 1);
}

// No answer is queued, which counts as a no. The refusal has to come before the windows are closed
// and the wait window is shown.
TEST_F(PackDb, AnswerNoLeavesEverythingAndClosesNothing) {
    int closed = 0;
    test::WaitLog wait(messages);
    EXPECT_FALSE(packCurrentOrganisation([&] { ++closed; }));
    EXPECT_FALSE(packAllOrganisations(dir / "root", [&] { ++closed; }, {}));
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(wait.events.empty());
    EXPECT_EQ(allRows(shell::reportDatabaseOf(shell::appState().DB_R_PATH)), 2);
}

TEST_F(PackDb, MissingDatabaseStopsWithItsName) {
    fs::remove(shell::appState().DB_SYS_PATH / shell::kSystemDatabase);
    messages->answers = {true};
    test::WaitLog wait(messages);
    EXPECT_FALSE(packCurrentOrganisation({}));
    // The wait window must be gone when the error message appears, hence a count of 1, the
    // question alone, at the time it is hidden.
    EXPECT_EQ(wait.events.back(), (test::WaitLog::Event{false, 1}));
    EXPECT_EQ(messages->shown.back().icon, shell::MessageIcon::Stop);
    EXPECT_NE(messages->shown.back().text.find("data_sys.db"), std::string::npos);
}

// The tree R, A below R, B below A, each with its folder name (U_ORG_DIR), and `more` below R.
void makeTree(const fs::path& systemFolder, const std::vector<std::array<const char*, 3>>& more = {}) {
    // The system database already exists from the fixture; only the tables for the tree are added
    // to it.
    db::Container system(systemFolder / shell::kSystemDatabase);
    db::ensureTable(system, schema::org());
    db::ensureTable(system, schema::hierarchy());
    db::ensureTable(system, schema::settings());
    db::ensureTable(system, schema::vuz_info());
    db::Table org(system, schema::org());
    db::Table tree(system, schema::hierarchy());
    db::Table settings(system, schema::settings());
    // Each row is key, parent, folder name. Folders nest along the parents, so B lies in a/b below
    // the root; R has no parent and an empty name, which stands for the root folder itself.
    std::vector<std::array<const char*, 3>> rows{{"R", "", ""}, {"A", "R", "a"}, {"B", "A", "b"}};
    rows.insert(rows.end(), more.begin(), more.end());
    for (const auto& [key, parent, folder] : rows) {
        org.insert(db::FieldValues{{"pkey", key}, {"napos", std::string("Орг ") + key}});
        settings.insert(db::FieldValues{{"p_child", key}, {"c_name", "U_ORG_DIR"}, {"c_val", folder}});
        tree.insert(db::FieldValues{{"p_parent", parent}, {"p_child", key}});
    }
    // The walk starts from this organisation. The fixture's destructor restores the old value.
    shell::appState().THIS_ORG = "R";
}

TEST_F(PackDb, AllOrganisationsPacksEachFolderAndRestoresCurrent) {
    auto& state = shell::appState();
    makeTree(state.DB_SYS_PATH);
    makeDatabase(shell::reportDatabaseOf(dir / "root" / "a"));
    makeDatabase(shell::reportDatabaseOf(dir / "root" / "a" / "b"));
    const fs::path current = state.DB_R_PATH;
    messages->answers = {true};
    // Organisations are expected in the order of their names, A, B, R, and not from the root down.
    std::vector<std::string> shown;
    state.DB_R_PATH = dir / "root";
    makeDatabase(shell::reportDatabaseOf(state.DB_R_PATH));
    test::WaitLog wait(messages);
    EXPECT_TRUE(packAllOrganisations(dir / "root", {}, [&](std::string_view name) {
        EXPECT_EQ(wait.events, (std::vector<test::WaitLog::Event>{{true, 1}}));
        shown.emplace_back(name);
    }));
    // A status line per organisation under the wait window, hidden before the closing message.
    EXPECT_EQ(shown, (std::vector<std::string>{"Орг A", "Орг B", "Орг R"}));
    EXPECT_EQ(wait.events, (std::vector<test::WaitLog::Event>{{true, 1}, {false, 1}}));
    for (const auto& folder : {dir / "root", dir / "root" / "a", dir / "root" / "a" / "b"})
        EXPECT_EQ(allRows(shell::reportDatabaseOf(folder)), 1) << folder;
    // The current path has to be the root again once the walk is over.
    EXPECT_EQ(state.DB_R_PATH, dir / "root");
    EXPECT_NE(current, state.DB_R_PATH);
    EXPECT_EQ(messages->shown.back().text, "Упаковка БД по всем организациям завершена!");
}

// One bad folder name does not make the whole run fail: the call still returns true, and the
// organisation is named in the closing message, which then has the exclamation icon.
TEST_F(PackDb, AnUnsafeFolderNameLeavesOnlyThatOrganisationOut) {
    auto& state = shell::appState();
    // "Орг C" names a folder outside the tree, "Орг D" sorts after it and is packed all the same.
    makeTree(state.DB_SYS_PATH, {{"C", "R", "../outside"}, {"D", "R", "d"}});
    state.DB_R_PATH = dir / "root";
    // The folder outside gets a real database too, so a walk that followed the name would pack it
    // and leave 1 row instead of 2.
    for (const auto& folder :
         {dir / "root", dir / "root" / "a", dir / "root" / "a" / "b", dir / "root" / "d", dir / "outside"})
        makeDatabase(shell::reportDatabaseOf(folder));
    messages->answers = {true};
    std::vector<std::string> shown;
    EXPECT_TRUE(
        packAllOrganisations(dir / "root", {}, [&](std::string_view name) { shown.emplace_back(name); }));

    EXPECT_EQ(shown, (std::vector<std::string>{"Орг A", "Орг B", "Орг D", "Орг R"}));
    for (const auto& folder :
         {dir / "root", dir / "root" / "a", dir / "root" / "a" / "b", dir / "root" / "d"})
        EXPECT_EQ(allRows(shell::reportDatabaseOf(folder)), 1) << folder;
    EXPECT_EQ(allRows(shell::reportDatabaseOf(dir / "outside")), 2);
    EXPECT_EQ(state.DB_R_PATH, dir / "root");
    // One message at the end, naming the organisation left out.
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown.back().icon, shell::MessageIcon::Exclamation);
    EXPECT_NE(messages->shown.back().text.find("Орг C"), std::string::npos);
    EXPECT_EQ(messages->shown.back().text.find("Орг D"), std::string::npos);

    // The estimate correction walks the same tree: it goes to its end and names the same organisation.
    messages->shown.clear();
    shown.clear();
    // No question comes first here, so the only message is the one naming the organisation left
    // out.
    korrekt_smeta(dir / "root", [&](std::string_view name) { shown.emplace_back(name); });
    EXPECT_EQ(shown, (std::vector<std::string>{"Орг A", "Орг B", "Орг D", "Орг R"}));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown.back().icon, shell::MessageIcon::Exclamation);
    EXPECT_NE(messages->shown.back().text.find("Орг C"), std::string::npos);
}

}  // namespace
}  // namespace pelt::schema::maintenance
