/*
 * Each fixture test builds a real SQLite database in a temporary directory, writes a connection
 * file beside it that names the database and the command, and reads the rows through SqlSource.
 * Relative database names are resolved against a folder, which is why the two files lie together.
 * The last tests drive SqlConnection, SqlRecordset and errorReport directly. Commands that could
 * write must be refused and leave the database bytes as they were.
 */
#include "lotrix/engine/sources/sql_source.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "source_test_support.h"
#include "support/temp_dir.h"

namespace lotrix {
namespace {

using test::ansi;
using test::valueOf;

// GoogleTest makes a new fixture for each test, so every test starts with its own directory and a
// freshly filled database.
class SqlSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data is written with the plain SQLite API, so that it does not depend on the classes
        // under test, and the handle is closed before a source opens the file.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "data.db").c_str(), &db), SQLITE_OK);
        // The two rows differ on purpose: note and pic are each NULL in one row only, and big is
        // beyond 32 bits in one and 0 in the other. After C++ unescaping the second name is stored
        // as a\{bsl\}b{c}.
        const char* sql =
            "CREATE TABLE t(id INTEGER, name TEXT, amount REAL, note TEXT, big INTEGER, pic BLOB);"
            "INSERT INTO t VALUES (1, 'Їжак', 12.5, NULL, 5000000000, x'ff'),"
            "                     (2, 'a\\{bsl\\}b{c}', -3, '<b>', 0, NULL);";
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // A connection file, in Windows-1251 as written on the institutions' machines.
    std::filesystem::path connectionFile(std::string_view connection, std::string_view command) {
        // Every call overwrites the same rep.sql, so a source has to be opened before the next
        // connection file is written.
        const auto path = dir / "rep.sql";
        pelt::test::writeBytes(path, ansi("[lotrix]\r\nConnectionString=" + std::string(connection) +
                                          "\r\nCommand=" + std::string(command) + "\r\n"));
        return path;
    }

    // A failed open is reported with EXPECT_TRUE because the ASSERT macros return without a value
    // and cannot be used in a function that returns one. The test then goes on with a source that
    // did not open.
    std::unique_ptr<SqlSource> open(std::string_view command, std::string run = {}) {
        auto source = std::make_unique<SqlSource>(std::move(run));
        EXPECT_TRUE(source->Open(connectionFile("Data Source=data.db", command))) << source->OpenError();
        return source;
    }

    pelt::test::TempDir dir;
};

TEST_F(SqlSourceTest, WalksTheRowsOfTheCommand) {
    auto source = open("SELECT id, name, amount, note, big, pic, id AS Kod FROM t ORDER BY id");
    EXPECT_EQ(source->FieldCount(), 7);
    // The number of rows is not known beforehand, so the count is a fixed limit and the walk
    // relies on IsEnd to stop.
    EXPECT_EQ(source->RecordCount(), SqlSource::kRecordLimit);
    struct Case {
        const char* name;
        const char* format;
        std::vector<std::string> rows;
    };
    // In the second name the whole sequence \{bsl\} turns into one backslash and the plain braces
    // stay, which gives a\b{c}. A floating value without a format gets two decimals, so 12.5
    // prints as "12.50".
    const Case cases[] = {
        {"ID", "", {"1", "2"}},
        {"ID", "%03d", {"001", "002"}},
        {"KOD", "", {"1", "2"}},                      // column names compare upper-cased
        {"NAME", "%10s", {ansi("Їжак"), "a\\b{c}"}},  // text: no format, no RTF escaping, {bsl} a backslash
        {"AMOUNT", "", {"12.50", "-3.00"}},
        {"NOTE", "", {"-", "<b>"}},           // NULL
        {"BIG", "", {"5000000000.00", "0"}},  // beyond 32 bits: floating
        {"PIC", "", {"unkown", "-"}},
        {"NOPE", "", {"NOPE", "NOPE"}},  // no column: the name itself
        {"ID+1", "", {"ID+1", "ID+1"}},  // never an expression
        {"_PAGE_", "%5d", {"\\page", "\\page"}},
    };
    // Each case begins with GoTo(1) after the previous walk has run off the end, so the source
    // must be able to start the command again.
    for (const Case& c : cases) EXPECT_EQ(test::walk(*source, c.name, c.format, 10), c.rows) << c.name;
}

TEST_F(SqlSourceTest, EscapesTextForHtmlTemplates) {
    SqlSource source;
    source.SetEscaping(ValueEscaping::Html);
    // A bare file name is accepted as the connection string, without the "Data Source=" key.
    ASSERT_TRUE(source.Open(connectionFile("data.db", "SELECT note FROM t WHERE id = 2")));
    source.GoTo(1);
    EXPECT_EQ(valueOf(source, "NOTE"), "&lt;b&gt;");
}

TEST_F(SqlSourceTest, RunConnectionTextWinsOverTheFile) {
    // Only the connection text is replaced; the command still comes from the file, whose
    // missing.db would fail if it were used. The Cyrillic literal in that command is Windows-1251
    // in the file and has to match UTF-8 data.
    SqlSource source((dir / "data.db").string());
    ASSERT_TRUE(
        source.Open(connectionFile("Data Source=missing.db", "SELECT name FROM t WHERE name = 'Їжак'")))
        << source.OpenError();
    EXPECT_EQ(test::walk(source, "NAME", {}, 10), std::vector<std::string>{ansi("Їжак")});
}

TEST_F(SqlSourceTest, EmptyResultEndsAtOnce) {
    // No rows is not an error: Open succeeds, and the end shows only at the first GoTo.
    auto source = open("SELECT id FROM t WHERE id > 100");
    EXPECT_FALSE(source->GoTo(1));
    EXPECT_TRUE(source->IsEnd());
    EXPECT_TRUE(test::walk(*source, "ID").empty());
}

TEST_F(SqlSourceTest, FailingRowEndsTheWalkAfterTheRowsBeforeIt) {
    // For id 2 the argument is -9223372036854775807 - 1, the smallest 64-bit integer, whose
    // absolute value does not fit, so SQLite's abs() raises an error. That happens while stepping
    // to the second row, after Open has succeeded and the first row has been given.
    auto source =
        open("SELECT CASE WHEN id = 1 THEN id ELSE abs(-9223372036854775807 - (id - 1)) END AS v FROM t");
    EXPECT_EQ(test::walk(*source, "V", {}, 10), std::vector<std::string>{"1"});
}

TEST_F(SqlSourceTest, RefusesCommandsThatCannotRunReadOnly) {
    const std::string before = pelt::test::readBytes(dir / "data.db");
    // The second part is a piece of the expected message. "SELECT 1; DELETE FROM t" starts with a
    // harmless statement, so the text after the first one has to be noticed too. ATTACH gets the
    // general error report, not the read-only refusal.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Пустая строка запроса к серверу"},
        {"DELETE FROM t", "лише читання"},
        {"INSERT INTO t(id) VALUES (9)", "лише читання"},
        {"UPDATE t SET id = 0", "лише читання"},
        {"CREATE TABLE u(x)", "лише читання"},
        {"DROP TABLE t", "лише читання"},
        {"SELECT 1; DELETE FROM t", "лише один запит"},
        {"ATTACH 'other.db' AS other", "Error:"},
        {"SELECT * FROM nope", "no such table"},
    };
    for (const auto& [command, error] : cases) {
        SqlSource source;
        EXPECT_FALSE(source.Open(connectionFile("data.db", command))) << command;
        EXPECT_NE(source.OpenError().find(error), std::string::npos) << command << ": " << source.OpenError();
    }
    EXPECT_EQ(pelt::test::readBytes(dir / "data.db"), before);
    // ATTACH normally creates a file that does not exist, so its absence shows that the command
    // never took effect.
    EXPECT_FALSE(std::filesystem::exists(dir / "other.db"));
}

TEST_F(SqlSourceTest, ReportsAMissingDatabaseOrConnectionFile) {
    SqlSource source;
    EXPECT_FALSE(source.Open(connectionFile("Data Source=none.db", "SELECT 1")));
    // rfind with position 0 tests for a prefix. Code 0000000e is 14, SQLite's "unable to open
    // database file", printed as eight hexadecimal digits.
    EXPECT_EQ(source.OpenError().rfind("Error:\nCode = 0000000e\nCode meaning = ", 0), 0u)
        << source.OpenError();
    EXPECT_NE(source.OpenError().find("none.db"), std::string::npos);
    // Opening must not create the database, as a plain sqlite3_open would.
    EXPECT_FALSE(std::filesystem::exists(dir / "none.db"));

    SqlSource noFile;
    EXPECT_FALSE(noFile.Open(dir / "absent.sql"));
    EXPECT_NE(noFile.OpenError().find("absent.sql"), std::string::npos);
}

TEST(SqlConnectionTest, RecordsetAfterAFailureAndAtTheEnd) {
    pelt::test::TempDir dir;
    SqlConnection connection;
    EXPECT_EQ(connection.StatusText(), "NULL POINTER");
    SqlRecordset rows;
    // A failed Execute leaves the recordset at its end with a status of its own, so a loop on
    // IsEof does not run.
    EXPECT_FALSE(connection.Execute("SELECT 1", rows));  // no connection yet
    EXPECT_EQ(rows.IsEof(), -1);
    EXPECT_EQ(rows.StatusText(), "Invalid Record");

    // The database needs no tables, since the command below selects a constant.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "x.db").c_str(), &db), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(connection.Connect("x.db", dir.path())) << connection.StatusText();
    ASSERT_TRUE(connection.Execute("SELECT 7", rows));
    EXPECT_EQ(connection.StatusText(), "Success");
    EXPECT_EQ(rows.IsEof(), 0);
    // Stepping off the last row still returns 0, the same as an ordinary move; only IsEof, -1 at
    // the end and 0 on a row, tells the two apart.
    EXPECT_EQ(rows.MoveNext(), 0);  // from the last row
    EXPECT_EQ(rows.IsEof(), -1);
    EXPECT_EQ(rows.MoveFirst(), 0);  // runs the statement again
    EXPECT_EQ(rows.IsEof(), 0);
    EXPECT_EQ(std::get<std::int64_t>(rows.ColumnValue(0)), 7);
}

TEST(SqlConnectionTest, ErrorReportShowsNullPartsAndStaysBounded) {
    EXPECT_EQ(
        errorReport(0x80004005, "Unspecified error", "", ""),
        "Error:\nCode = 80004005\nCode meaning = Unspecified error\nSource = (null)\nDescription = (null)");
    // An overlong description is cut so that the whole report, heading lines included, is exactly
    // kMaxStatusText long.
    EXPECT_EQ(errorReport(1, "x", "SQLite", std::string(10'000, 'd')).size(), kMaxStatusText);
}

}  // namespace
}  // namespace lotrix
