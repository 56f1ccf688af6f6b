/*
 * Exercises database containers on real files: how each open mode treats a missing, foreign or
 * read-only file, how tables are listed and dropped, how further files are attached, and which SQL
 * the connection refuses. Most tests go through the container and table classes, while raw SQL and
 * the SQLite API set up or inspect what that layer would not do itself. Failures are expected as
 * DbError, often with a part of the message checked, since the text is what tells the user which
 * file or table is at fault.
 */
#include "platform/db/container.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/catalogue.h"
#include "platform/db/db_error.h"
#include "platform/db/raw_sql.h"
#include "platform/db/schema_sync.h"
#include "platform/db/statement.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "support/temp_dir.h"

namespace pelt::db {
namespace {

using namespace fields;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so each has its own folder and file names can
// repeat between tests.
class ContainerTest : public ::testing::Test {
protected:
    test::TempDir folder;
};

TEST_F(ContainerTest, OpenModesCheckTheFile) {
    const auto file = folder / "kazna.db";
    // The unnamed stream is closed at the end of the statement, so the text is on disk before a
    // container opens the file.
    std::ofstream(folder / "notes.db")
        << "не база даних, просто текст у файлі, достатньо довгий для заголовка";
    struct Case {
        std::filesystem::path path;
        OpenMode mode;
        const char* message;
    };
    // kazna.db does not exist yet, which is what the first two cases rely on. The later creation
    // also proves that these failed opens left no file behind, because Create refuses an existing
    // one.
    const Case failing[] = {
        {file, OpenMode::ReadWrite, "файлу не знайдено"},
        {file, OpenMode::ReadOnly, "файлу не знайдено"},
        {folder.path(), OpenMode::OpenOrCreate, "це не файл"},
        {folder / "notes.db", OpenMode::ReadWrite, "не є базою даних"},
        {folder / "no_folder" / "x.db", OpenMode::Create, "не вдалося відкрити"},
    };
    for (const Case& c : failing) {
        try {
            Container db(c.path, c.mode);
            // ADD_FAILURE records the fault without stopping, so the remaining cases still run.
            ADD_FAILURE() << c.path << " opened";
        } catch (const DbError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.path.filename().string()));
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
    { Container created(file, OpenMode::Create); }
    // Create never takes over a file that is there, while OpenOrCreate on the next line accepts
    // it.
    EXPECT_THROW(Container(file, OpenMode::Create), DbError);
    Container reopened(file, OpenMode::OpenOrCreate);
    EXPECT_EQ(testing::rawValue(reopened, "PRAGMA journal_mode"), "delete");
}

TEST_F(ContainerTest, ReadOnlyContainerRefusesWrites) {
    const auto file = folder / "data_sys.db";
    const TableDecl org{"org", {C("napos", 20)}};
    {
        // The inner scope closes the writing container before the same file is opened read-only.
        Container db(file, OpenMode::Create);
        ensureTable(db, org);
        Table(db, org).insert({{"napos", "Моя"}});
    }
    Container db(file, OpenMode::ReadOnly);
    Table t(db, org);
    EXPECT_THAT(
        [&] {
            t.insert({{"napos", "Ще"}});
        },
        ::testing::ThrowsMessage<DbError>(HasSubstr("лише для читання")));
    // Widening the column from 20 to 30 would change the stored table, so it is refused like an
    // insert.
    EXPECT_THROW(ensureTable(db, TableDecl{"org", {C("napos", 30)}}), DbError);
    // The one row from the setup is still alone, so the refused insert left nothing behind.
    EXPECT_EQ(t.count(), 1);
    EXPECT_TRUE(db.readOnly());
}

// A source is opened without reading anything; what is wrong with the file or its table shows when it
// is read, naming the file, and a table made outside the layer is read all the same.
TEST_F(ContainerTest, ASourceFailsWhenItIsReadAndReadsTablesMadeOutsideTheLayer) {
    const TableDecl org{"org", {C("napos", 20), N("kod", 4, 0)}};
    const auto good = folder / "good.db";
    {
        Container db(good, OpenMode::Create);
        ensureTable(db, org);
        Table(db, org).insert({{"napos", "Моя"}, {"kod", 7}});
        Table(db, org).insert({{"napos", "Друга"}, {"kod", 8}});
        // Marks the second row, Друга, by its record number; it stays in the file but leaves
        // ordinary reads.
        Table(db, org).markDeleted(2);
        // Raw SQL creates this table without the help of ensureTable, as a foreign program would.
        testing::rawSql(db, "CREATE TABLE plain (napos TEXT, kod INTEGER)");
        testing::rawSql(db, "INSERT INTO plain VALUES ('Чужа', 9)");
    }
    std::ofstream(folder / "notes.db")
        << "не база даних, просто текст у файлі, достатньо довгий для заголовка";
    struct Case {
        const char* file;
        TableDecl decl;
        const char* message;
    };
    // The cases go from the outside in: the file is no database, the table is absent, a declared
    // column is absent. The last message must name the column.
    const Case failing[] = {
        {"notes.db", org, "не є базою даних"},
        {"good.db", TableDecl{"zachto", {C("napos", 20)}}, "таблиці немає в базі даних"},
        {"good.db", TableDecl{"org", {C("napos", 20), N("kpk", 8, 0)}}, "kpk"},
    };
    for (const Case& c : failing) {
        Container source(folder / c.file, OpenMode::ReadSource);
        // Opening the source and building the table stand outside the try block, so an exception
        // this early would fail the test: errors may come from fetch alone.
        const Table table(source, c.decl);
        try {
            table.fetch();
            ADD_FAILURE() << c.file << " " << c.decl.name << " was read";
        } catch (const DbError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.file));
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
    Container source(good, OpenMode::ReadSource);
    EXPECT_TRUE(source.readOnly());
    Table table(source, org);
    const auto rows = table.fetch();
    ASSERT_EQ(rows.size(), 1U) << "the marked row stays hidden";
    EXPECT_EQ(rows[0]["napos"].text(), "Моя");
    // Counting with deleted rows gives 2 against the 1 fetched, so the marked row is hidden and
    // not lost.
    EXPECT_EQ(table.count({.withDeleted = true}), 2);
    EXPECT_THAT(
        [&] {
            table.insert({{"napos", "Ще"}});
        },
        ::testing::ThrowsMessage<DbError>(HasSubstr("лише для читання")));
    const auto plain = Table(source, TableDecl{"plain", {C("napos", 20), N("kod", 4, 0)}}).fetch();
    ASSERT_EQ(plain.size(), 1U);
    EXPECT_EQ(plain[0]["napos"].text(), "Чужа");
    // A table made elsewhere still yields record numbers, starting here from 1.
    EXPECT_EQ(plain[0].recno(), 1);
}

TEST_F(ContainerTest, TablesListsCallersTablesInCreationOrderAndDropForgetsThem) {
    Container db(folder / "kazna.db", OpenMode::Create);
    for (const char* name : {"zachto", "Form2", "adi_tp"})
        ensureTable(db, TableDecl{name, {C("c", 5, "Опис")}});
    // The order is that of creation, not of the alphabet, and each name keeps the case it was
    // declared with.
    EXPECT_THAT(db.tables(), ElementsAre("zachto", "Form2", "adi_tp"));
    // Lookup ignores case but needs the whole name, so "form" does not find Form2.
    EXPECT_TRUE(db.hasTable("FORM2"));
    EXPECT_FALSE(db.hasTable("form"));

    db.dropTable("form2");
    EXPECT_THAT(db.tables(), ElementsAre("zachto", "adi_tp"));
    // Dropping must also remove the stored column descriptions, or a later table of the same name
    // would inherit them; those of other tables stay.
    EXPECT_EQ(storedDescription(db, "form2", "c"), std::nullopt);
    EXPECT_EQ(storedDescription(db, "zachto", "c"), "Опис");
    EXPECT_THROW(db.dropTable("form2"), DbError);
}

TEST_F(ContainerTest, AttachChecksItsArguments) {
    Container db(folder / "own.db", OpenMode::Create);
    { Container other(folder / "other.db", OpenMode::Create); }
    // Three refusals in turn: a file that does not exist, an alias with a blank in it, and the
    // name SQLite reserves for the connection's own database.
    EXPECT_THROW(db.attach(folder / "missing.db", "up"), DbError);
    EXPECT_THROW(db.attach(folder / "other.db", "bad alias"), DbError);
    EXPECT_THROW(db.attach(folder / "other.db", "main"), DbError);
    {
        // The transaction is confined to this block, so it has ended before the same attach
        // succeeds below.
        Transaction tx(db);
        EXPECT_THROW(db.attach(folder / "other.db", "up"), DbError);
    }
    db.attach(folder / "other.db", "up", OpenMode::ReadOnly);
    EXPECT_TRUE(db.readOnly("up"));
    // Read-only applies to the alias, not the whole container: the same file accepts the table
    // once it is attached again for writing.
    EXPECT_THROW(ensureTable(db, TableDecl{"t", {C("c", 1)}}, "up"), DbError);
    db.detach("up");
    db.attach(folder / "other.db", "up");
    ensureTable(db, TableDecl{"t", {C("c", 1)}}, "up");
    EXPECT_TRUE(db.hasTable("t", "up"));
    // Without an alias the container's own database is meant, and the table was made in the
    // attached one.
    EXPECT_FALSE(db.hasTable("t"));

    // "up" is still attached, so up1 to up9 bring the total to ten and up10 would be the eleventh.
    // The limit counts aliases: they all name the same file.
    for (int i = 1; i < 10; ++i) db.attach(folder / "other.db", "up" + std::to_string(i), OpenMode::ReadOnly);
    EXPECT_THAT([&] { db.attach(folder / "other.db", "up10", OpenMode::ReadOnly); },
                ::testing::ThrowsMessage<DbError>(HasSubstr("більше ніж 10")));
}

TEST_F(ContainerTest, RunsOneStatementAtATimeOnAGuardedConnection) {
    Container db(folder / "own.db", OpenMode::Create);
    testing::rawSql(db, "CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1)");
    const ErrorScope scope{"own.db", "t"};
    // Even a tail that is not valid SQL gets the same refusal.
    for (const char* sql : {"SELECT 1; DELETE FROM t", "DELETE FROM t WHERE a = 2; DROP TABLE t",
                            "SELECT 1; ATTACH 'x.db' AS x", "SELECT 1; garbage"}) {
        EXPECT_THAT([&] { execute(db.handle(), sql, scope); },
                    ::testing::ThrowsMessage<DbError>(HasSubstr("більше ніж одну інструкцію")))
            << sql;
    }
    // A comment alone holds no statement and is reported as an empty query, not passed over in
    // silence.
    EXPECT_THAT([&] { execute(db.handle(), " -- nothing", scope); },
                ::testing::ThrowsMessage<DbError>(HasSubstr("запит порожній")));
    // The row is still there, so neither the DELETE nor the DROP behind a semicolon was run.
    EXPECT_EQ(testing::rawValue(db, "SELECT count(*) FROM t"), "1");
    // A trailing comment after the semicolon does not count as a second statement.
    execute(db.handle(), "DELETE FROM t WHERE a = 1; -- the only one\n", scope);
    EXPECT_EQ(testing::rawValue(db, "SELECT count(*) FROM t"), "0");

    int defensive = 0;
    // The argument -1 asks SQLite for the current setting without changing it.
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    EXPECT_EQ(defensive, 1);
    EXPECT_EQ(testing::rawValue(db, "PRAGMA trusted_schema"), "0");
    testing::rawSql(db, "PRAGMA writable_schema = ON");
    EXPECT_NE(sqlite3_exec(db.handle(), "UPDATE sqlite_master SET sql = 'x' WHERE name = 't'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
}

// A file planted with a trigger and views, as another program could leave it.
void plantStoredCode(const std::filesystem::path& file) {
    // The file is written through the bare SQLite API, so none of the container's settings apply.
    // If its trigger ever fired, one insert into log would empty kpk. A failed ASSERT leaves just
    // this helper, not the test that called it.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE kpk (code INTEGER); INSERT INTO kpk VALUES (1), (2);"
                           "CREATE TABLE log (a INTEGER);"
                           "CREATE TRIGGER wipe AFTER INSERT ON log BEGIN DELETE FROM kpk; END;"
                           "CREATE VIEW v_kept AS SELECT code FROM kpk; CREATE VIEW \"v odd\" AS SELECT 1;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
}

TEST_F(ContainerTest, StoredTriggersNeverRunAndUndeclaredCodeIsDropped) {
    plantStoredCode(folder / "planted.db");
    Container db(folder / "planted.db");
    testing::rawSql(db, "INSERT INTO log VALUES (1)");
    // Both planted rows survive the insert, so the trigger did not fire.
    EXPECT_EQ(testing::rawValue(db, "SELECT count(*) FROM kpk"), "2");
    // Attached files share the connection's setting.
    plantStoredCode(folder / "other.db");
    db.attach(folder / "other.db", "other");
    testing::rawSql(db, "INSERT INTO other.log VALUES (1)");
    EXPECT_EQ(testing::rawValue(db, "SELECT count(*) FROM other.kpk"), "2");
    db.detach("other");

    // The list names the code to keep, without regard to case: V_KEPT spares v_kept. The result
    // tells what was dropped, as type and name, and "v odd" shows that a name with a blank is
    // handled.
    EXPECT_THAT(db.dropStoredCode({"V_KEPT"}), ElementsAre("trigger wipe", "view v odd"));
    EXPECT_EQ(testing::rawValue(db, "SELECT group_concat(name) FROM sqlite_master WHERE type <> 'table'"),
              "v_kept");
    // A second call with the same list finds nothing more to drop.
    EXPECT_TRUE(db.dropStoredCode({"v_kept"}).empty());
    // With no list nothing is spared, so the last view goes too.
    EXPECT_THAT(db.dropStoredCode(), ElementsAre("view v_kept"));
}

}  // namespace
}  // namespace pelt::db
