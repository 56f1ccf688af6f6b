#pragma once
// Thin RAII wrapper of a prepared SQLite statement for the table layer's own use. Every failure
// becomes a DbError naming the container and the table of its scope.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/db/db_error.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace pelt::db {

// Scope of `table` in the file that the connection's `schema` ("main" or an attached alias) names.
ErrorScope scopeOf(sqlite3* db, std::string_view schema, std::string_view table);

// Turns the connection's last error (result code `rc`) into a DbError of that scope.
[[noreturn]] void failSqlite(sqlite3* db, int rc, const ErrorScope& scope, std::string_view doing);

// Runs one statement without parameters, discarding any rows.
void execute(sqlite3* db, std::string_view sql, const ErrorScope& scope);
// The same for clean-up paths that must not throw: false when the statement failed.
bool executeQuietly(sqlite3* db, std::string_view sql) noexcept;

// "name" with inner quotes doubled: an identifier in SQL text.
std::string quoteIdent(std::string_view name);
// 'text' with inner quotes doubled: a literal in SQL text.
std::string quoteText(std::string_view text);

// One prepared statement. Text holding a second statement after the first, or none at all, is refused,
// so that nothing runs beyond what the layer composed.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql, ErrorScope scope);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bindNull(int index);
    void bindInt(int index, std::int64_t value);
    void bindReal(int index, double value);
    // The text must stay alive until the statement has run (no copy is made).
    void bindText(int index, std::string_view text);
    void bindTextCopy(int index, std::string_view text);
    // The value of column `column` of the current row of `source`, copied as it is stored.
    void bindColumnOf(int index, const Statement& source, int column);
    int parameterCount() const;
    // Index of a named parameter such as ":kpk", 0 when the text has none of that name.
    int parameterIndex(const std::string& name) const;

    // Steps once: true when a row is available.
    bool step();
    // Steps to the end and resets, for statements that return no rows; gives the rows they changed.
    std::int64_t run();
    // Runs a statement that writes one row; false, with nothing written, when the row would break a
    // unique index or the primary key.
    bool runUnlessDuplicate();
    void reset();

    // One of SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL.
    int columnType(int column) const;
    std::int64_t columnInt(int column) const;
    double columnReal(int column) const;
    std::string_view columnText(int column) const;
    // The column of the current row as one value, read with sqlite3_value_*: one call for its type and
    // its content.
    sqlite3_value* columnValue(int column) const;

    sqlite3* db() const { return db_; }
    // The prepared statement, for reading columns in a tight loop.
    sqlite3_stmt* handle() const { return stmt_; }
    const ErrorScope& scope() const { return scope_; }
    // The record its errors name, for a statement run for one record after another.
    void setRecord(std::int64_t recno) { scope_.record = recno; }
    [[noreturn]] void fail(std::string_view what) const { scope_.fail(what); }

private:
    void check(int rc, std::string_view doing) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    ErrorScope scope_;
    // The indexes of the names of a statement of many parameters, found once.
    mutable std::unordered_map<std::string, int> parameters_;
};

}  // namespace pelt::db
