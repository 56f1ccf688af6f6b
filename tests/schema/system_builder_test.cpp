/*
 * Builds the system database in temporary folders and checks its tables, defaults, uniqueness rule
 * and interval view. Further tests start from an older structure, repeat the build over a current
 * file, or replace the view by an outdated one before building again. Containers used for
 * preparing a file are closed by an inner scope before the builder runs. The last two tests cover
 * an empty folder argument, where the outcome depends on the data folder in the shared application
 * state.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/statement.h"
#include "platform/db/stored_structure.h"
#include "platform/db/table.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::schema {
namespace {

using db::Container;

std::filesystem::path systemFile(const test::TempDir& dir) { return dir / "data_sys" / "data_sys.db"; }

TEST(SystemBuilder, CreatesEveryTableWithKeysDefaultsAndView) {
    test::TempDir dir;
    db_regeneration_sys(dir / "data_sys");
    Container system(systemFile(dir));
    for (const auto& decl : systemTables()) EXPECT_TRUE(system.hasTable(decl.name)) << decl.name;
    // The loop above proves that no declared table is missing; the exact count also catches a
    // table too many.
    EXPECT_EQ(system.tables().size(), 13u);

    db::Table org(system, schema::org());
    // Only napos is given, so the key and iord checked below must come from the insert itself: a
    // ten-character key starting with an underscore, and 999999.
    const auto recno = org.insert(db::FieldValues{{"napos", "Школа"}});
    const auto row = *org.get(recno);
    EXPECT_EQ(row["pkey"].text().size(), 10u);
    EXPECT_EQ(row["pkey"].text()[0], '_');
    EXPECT_EQ(row["iord"].integer(), 999999);

    db::Table hierarchy(system, schema::hierarchy());
    hierarchy.insert(db::FieldValues{{"p_parent", ""}, {"p_child", "_A"}});
    // The parent differs from the first row's, so the repeated p_child alone causes the refusal.
    EXPECT_THROW(hierarchy.insert(db::FieldValues{{"p_parent", "_B"}, {"p_child", "_A"}}), db::DbError);

    // An interval whose report is missing stays in the view without the catalogue values.
    db::Table corr(system, corr_for_x());
    corr.insert(db::FieldValues{{"p_vuz_info", "_NOREPORT1"}, {"c_col_n", "gr3"}});
    // The CP1251 collation can be named here because the query runs on the container's own
    // connection; a bare SQLite connection does not know it.
    db::Statement view(
        system.handle(),
        "SELECT c_tbl_name, c_col_n, period FROM v_correct_for_x ORDER BY c_tbl_name COLLATE CP1251", {});
    ASSERT_TRUE(view.step());
    // The left side of the join survives with a null table name, while c_col_n comes from the
    // inserted row. The period was not supplied and reads as -1.
    EXPECT_EQ(view.columnType(0), 5 /* SQLITE_NULL */);
    EXPECT_EQ(view.columnText(1), "gr3");
    EXPECT_EQ(view.columnInt(2), -1);
}

TEST(SystemBuilder, UpgradesAnOlderDatabaseInPlaceKeepingRows) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "data_sys");
    {
        // An older structure: org without most columns and with a narrow napos, one undeclared
        // column, and no settings table at all.
        Container old(systemFile(dir), db::OpenMode::Create);
        using namespace db::fields;
        db::TableDecl oldOrg{.name = "org",
                             .fields = {C("pkey", 10), C("napos", 40), C("oldnote", 20)},
                             .primaryTag = db::TagDecl("pkey")};
        // Writes the old structure with the same call the other tests use for comparison, so the
        // builder finds a regular table to upgrade.
        db::ensureTable(old, oldOrg);
        db::Table t(old, oldOrg);
        t.insert(
            db::FieldValues{{"pkey", "_KEY000001"}, {"napos", "Відділ освіти"}, {"oldnote", "залишити"}});
    }
    db_regeneration_sys(dir / "data_sys");
    Container system(systemFile(dir));
    EXPECT_TRUE(system.hasTable("settings"));
    const auto stored = db::storedDecl(system, "org");
    // Widened from 40, while the column that the current declaration does not know must survive.
    EXPECT_EQ(stored.field("napos").width, 120);
    ASSERT_NE(stored.find("oldnote"), nullptr);
    // Opened by the structure found in the file, because oldnote is absent from the current
    // declaration of org.
    auto rows = db::Table::stored(system, "org").fetch();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["napos"].text(), "Відділ освіти");
    EXPECT_EQ(rows[0]["oldnote"].text(), "залишити");
    // The old row never had iord, so adding the column must also fill existing rows with the
    // default that new rows get.
    EXPECT_EQ(rows[0]["iord"].integer(), 999999);
}

TEST(SystemBuilder, SecondRunChangesNothing) {
    test::TempDir dir;
    db_regeneration_sys(dir / "data_sys");
    {
        Container system(systemFile(dir));
        db::Table(system, settings()).insert(db::FieldValues{{"c_name", "NL"}, {"c_val", "1"}});
    }
    db_regeneration_sys(dir / "data_sys");
    Container system(systemFile(dir));
    // Asking for each table again must report no difference, which shows that declarations and
    // stored structure agree after a build.
    for (const auto& decl : systemTables())
        EXPECT_FALSE(db::ensureTable(system, decl).changed()) << decl.name;
    EXPECT_EQ(db::Table(system, settings()).count(), 1);
}

// What the plain SQLite shell says to a query, without any function or collation of the program.
std::string plainQuery(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    char* error = nullptr;
    // No row callback is passed, because only the success of the query matters and not its rows.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // SQLite owns the error text, so it is copied into the string before being freed. On success
    // the pointer is null, which sqlite3_free accepts.
    std::string said = rc == SQLITE_OK ? "ok" : (error ? error : "error");
    sqlite3_free(error);
    sqlite3_close(db);
    return said;
}

TEST(SystemBuilder, TheIntervalViewReadsWithoutTheProgramAndEveryBuildWritesItAfresh) {
    test::TempDir dir;
    db_regeneration_sys(dir / "data_sys");
    {
        // The view as an earlier version wrote it, ordered by the program's own collation.
        Container system(systemFile(dir));
        // The current view has to go first, as creating another under the same name would fail.
        db::execute(system.handle(), "DROP VIEW v_correct_for_x", db::ErrorScope{"old view", {}});
        db::execute(system.handle(),
                    "CREATE VIEW v_correct_for_x AS SELECT v.c_tbl_name FROM "
                    "corr_for_x AS c LEFT JOIN vuz_info AS v ON v.pkey = c.p_vuz_info "
                    "ORDER BY v.c_tbl_name COLLATE CP1251",
                    db::ErrorScope{"old view", {}});
    }
    constexpr const char* kRead = "SELECT * FROM v_correct_for_x";
    // Proves that the old view really fails outside the program. Without this check, the success
    // after the rebuild would say nothing about the view being rewritten.
    EXPECT_NE(plainQuery(systemFile(dir), kRead), "ok");
    db_regeneration_sys(dir / "data_sys");
    EXPECT_EQ(plainQuery(systemFile(dir), kRead), "ok");
}

TEST(SystemBuilder, WithoutAnyFolderRefusesWithMessage) {
    test::ScopedMessages messages;
    // With the fallback folder cleared as well, the empty argument leaves the builder no place to
    // write.
    shell::appState().DB_R_PATH.clear();
    db_regeneration_sys({});
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].title, "Ошибка!");
    EXPECT_EQ(messages->shown[0].text, "Не выбран католог БД.\nРабота прервана!");
}

TEST(SystemBuilder, EmptyFolderArgumentUsesCurrentDataFolder) {
    test::TempDir dir;
    // The fallback is the parent folder: the builder puts data_sys below it, whereas the other
    // tests pass the data_sys folder itself as the argument.
    shell::appState().DB_R_PATH = dir.path();
    db_regeneration_sys({});
    EXPECT_TRUE(std::filesystem::exists(systemFile(dir)));
    // Cleared because the state is shared and the temporary folder disappears with this test.
    shell::appState().DB_R_PATH.clear();
}

}  // namespace
}  // namespace pelt::schema
