#pragma once
// The database access of the SQL source: a read-only SQLite connection and the rows of one statement.
// Failures never leave as exceptions: each operation reports them in its object's StatusText() and gives
// a plain result, so the caller only tests results and shows the text.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace lotrix {

// Longest status text kept, in bytes.
inline constexpr std::size_t kMaxStatusText = 4'999;

// A column value of the current row; text in UTF-8, a blob as its bytes.
struct SqlBlob {
    std::string bytes;
};
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, SqlBlob>;

class SqlRecordset {
public:
    SqlRecordset();
    ~SqlRecordset();
    SqlRecordset(const SqlRecordset&) = delete;
    SqlRecordset& operator=(const SqlRecordset&) = delete;

    // 0 a current row exists, -1 past the last row or no statement, -2 a read failed (the statement is
    // then released, and every later call gives -1).
    int IsEof();
    // 0 on success, -2 when the statement cannot go there.
    int MoveFirst();
    int MoveNext();

    int ColumnCount() const;
    // Name and value of a column of the current row (0-based, below ColumnCount()).
    std::string ColumnName(int column) const;
    SqlValue ColumnValue(int column) const;

    const std::string& StatusText() const { return status_; }

private:
    friend class SqlConnection;
    struct Finalize {
        void operator()(sqlite3_stmt* stmt) const;
    };

    // Takes a prepared statement and fetches its first row; false with the report on failure.
    bool start(sqlite3_stmt* stmt, sqlite3* db);
    int step();
    int misuse();
    void release();

    std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
    sqlite3* db_ = nullptr;
    enum class Position { Row, End, Failed } position_ = Position::End;
    std::int64_t row_ = 0;  // 0 on the first row
    std::string status_;
};

class SqlConnection {
public:
    SqlConnection();
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Opens the SQLite database the connection text names, read-only: either a path, or
    // "key=value" pairs separated by ";" of which "Data Source" or "Database" gives the path. A relative
    // path is taken from `folder`. The previous connection is closed first.
    bool Connect(std::string_view connectionText, const std::filesystem::path& folder = {});
    // Prepares `command` (UTF-8) into `rows` and fetches its first row. Refuses a statement that could
    // change the database and a text holding more than one statement.
    bool Execute(std::string_view command, SqlRecordset& rows);

    const std::string& StatusText() const { return status_; }

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };

    bool failWith(int code, std::string_view description);

    std::unique_ptr<sqlite3, Close> db_;
    std::string status_ = "NULL POINTER";
};

// The error report of a failed operation: "Error:", the result code in eight hexadecimal digits, its
// meaning, the source and the description, one per line; at most kMaxStatusText bytes.
std::string errorReport(int code, std::string_view meaning, std::string_view source,
                        std::string_view description);

}  // namespace lotrix
