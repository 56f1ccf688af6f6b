/*
 * Checks that the column lists knownColumns keeps for a connection never outlive the schema they
 * were read from. The tests change a table through another connection, inside a transaction that
 * is rolled back, by closing the connection, or by creating the table late, and then ask again.
 * The files are made by short-lived connections, so each test starts from a schema already on
 * disk.
 */
#include "platform/db/known_columns.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/raw_sql.h"
#include "support/temp_dir.h"

namespace pelt::db {
namespace {

using ::testing::ElementsAre;

// The result is held in a local because a loop straight over the dereferenced call could outlive
// the temporary that owns the list.
std::vector<std::string> namesOf(const Container& db, std::string_view table) {
    std::vector<std::string> names;
    const auto columns = knownColumns(db, table);
    for (const StoredColumn& column : *columns) names.push_back(column.name);
    return names;
}

class KnownColumnsTest : public ::testing::Test {
protected:
    // The creating connection closes on return, so the caller's connections are the only ones on
    // the file.
    std::filesystem::path fileWith(const std::string& name, const std::string& sql) {
        const auto file = folder / name;
        const Container db(file, OpenMode::Create);
        testing::rawSql(db, sql);
        return file;
    }
    test::TempDir folder;
};

TEST_F(KnownColumnsTest, AColumnAnotherConnectionAddsIsSeenAtOnce) {
    const auto file = fileWith("sys.db", "CREATE TABLE org (pkey TEXT, napos TEXT)");
    const Container reader(file);
    // SQLite table names ignore case, so ORG must find org.
    EXPECT_THAT(namesOf(reader, "ORG"), ElementsAre("pkey", "napos"));
    EXPECT_EQ(knownColumns(reader, "org"), knownColumns(reader, "org"));  // kept, not read again
    {
        const Container writer(file);
        testing::rawSql(writer, "ALTER TABLE org ADD COLUMN okpo TEXT");
    }
    EXPECT_THAT(namesOf(reader, "org"), ElementsAre("pkey", "napos", "okpo"));
}

// If the file starts at schema version n, the first ALTER makes n + 1, ROLLBACK returns to n, and
// the writer's ALTER makes n + 1 again. A list kept by version number alone would answer napos for
// okpo.
TEST_F(KnownColumnsTest, ColumnsOfATransactionRolledBackAreNotKept) {
    const auto file = fileWith("sys.db", "CREATE TABLE org (pkey TEXT)");
    const Container db(file);
    EXPECT_THAT(namesOf(db, "org"), ElementsAre("pkey"));
    testing::rawSql(db, "BEGIN");
    testing::rawSql(db, "ALTER TABLE org ADD COLUMN napos TEXT");
    EXPECT_THAT(namesOf(db, "org"), ElementsAre("pkey", "napos"));
    testing::rawSql(db, "ROLLBACK");
    // Another connection now makes the schema version the rolled-back one had, with other columns.
    {
        const Container writer(file);
        testing::rawSql(writer, "ALTER TABLE org ADD COLUMN okpo TEXT");
    }
    EXPECT_THAT(namesOf(db, "org"), ElementsAre("pkey", "okpo"));
}

TEST_F(KnownColumnsTest, AClosedConnectionsColumnsAreForgotten) {
    // Two files of the same schema version: a later connection, which may get the closed one's
    // handle, must read its own file's columns.
    const auto first = fileWith("one.db", "CREATE TABLE org (pkey TEXT)");
    const auto second = fileWith("two.db", "CREATE TABLE org (pkey TEXT, napos TEXT)");
    // Several rounds give a new connection more chances to get the address of a closed one.
    for (int i = 0; i < 3; ++i) {
        {
            const Container db(first);
            EXPECT_THAT(namesOf(db, "org"), ElementsAre("pkey"));
        }
        const Container db(second);
        EXPECT_THAT(namesOf(db, "org"), ElementsAre("pkey", "napos"));
    }
}

// A missing table gives an empty list, not an error, and that empty answer must not be kept past
// CREATE TABLE.
TEST_F(KnownColumnsTest, AMissingTableHasNoColumnsUntilItIsMade) {
    const auto file = fileWith("sys.db", "CREATE TABLE org (pkey TEXT)");
    const Container db(file);
    EXPECT_TRUE(knownColumns(db, "settings")->empty());
    testing::rawSql(db, "CREATE TABLE settings (c_name TEXT)");
    EXPECT_THAT(namesOf(db, "settings"), ElementsAre("c_name"));
}

}  // namespace
}  // namespace pelt::db
