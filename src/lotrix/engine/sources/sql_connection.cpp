/*
 * Runs single read-only queries on an SQLite file and steps through their rows. Connect takes the
 * path from the connection text and opens the database; Execute compiles and checks the command,
 * then hands the statement to an SqlRecordset, which owns it from there on. The first row is
 * fetched at once by start, so a query that fails on its first step fails in Execute. Both classes
 * keep the outcome of the last operation in status_, with errors in the form errorReport gives.
 */
#include "lotrix/engine/sources/sql_connection.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <algorithm>
#include <array>
#include <optional>

#include "platform/text/case_fold.h"
#include "platform/text/config_path.h"
#include "platform/text/trim.h"

namespace lotrix {
namespace {

constexpr std::string_view kSource = "SQLite";
constexpr int kBusyTimeoutMs = 5'000;
constexpr std::array<std::string_view, 2> kPathKeys = {"Data Source", "Database"};

// Blanks are trimmed outside the quotes only, and a lone quote character stays as it is.
std::string_view unquoted(std::string_view s) {
    s = pelt::text::trimBlanks(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

// The database path of a connection text; nullopt when the text names none.
std::optional<std::string_view> pathText(std::string_view text) {
    text = pelt::text::trimBlanks(text);
    // Without "=" the whole text is the path; with it, the first pair that has one of kPathKeys
    // wins. "Mode=x; Data Source='a b.db'" skips the first pair and gives a b.db.
    if (text.find('=') == std::string_view::npos)
        return text.empty() ? std::nullopt : std::optional(unquoted(text));
    while (!text.empty()) {
        const auto end = std::min(text.find(';'), text.size());
        const std::string_view pair = text.substr(0, end);
        // The last pair may have no ";", and then end + 1 would pass the end of the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        const auto eq = pair.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = pelt::text::trimBlanks(pair.substr(0, eq));
        for (const std::string_view wanted : kPathKeys)
            if (pelt::text::equalsIgnoreCase(key, wanted)) return unquoted(pair.substr(eq + 1));
    }
    return std::nullopt;
}

// Eight digits, so code 14 gives "0000000e"; the cast prints a negative code as its 32-bit
// pattern.
std::string hexCode(int code) { return fmt::format("{:08x}", static_cast<std::uint32_t>(code)); }

}  // namespace

std::string errorReport(int code, std::string_view meaning, std::string_view source,
                        std::string_view description) {
    std::string report = fmt::format("Error:\nCode = {}\nCode meaning = {}\nSource = {}\nDescription = {}",
                                     hexCode(code), meaning, source.empty() ? "(null)" : source,
                                     description.empty() ? "(null)" : description);
    if (report.size() > kMaxStatusText) report.resize(kMaxStatusText);
    return report;
}

void SqlRecordset::Finalize::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqlRecordset::SqlRecordset() = default;

SqlRecordset::~SqlRecordset() = default;

// Takes ownership of stmt but only borrows db, for error texts. step() runs first and sets
// position_; a query with no rows ends at once and still counts as started.
bool SqlRecordset::start(sqlite3_stmt* stmt, sqlite3* db) {
    stmt_.reset(stmt);
    db_ = db;
    row_ = 0;
    return step() == 0 || position_ == Position::End;
}

// Fetches the next row of the statement: 0 on a row, -1 past the last, -2 on an error.
int SqlRecordset::step() {
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) {
        position_ = Position::Row;
        status_ = "Success";
        return 0;
    }
    if (rc == SQLITE_DONE) {
        position_ = Position::End;
        status_ = "Success";
        return -1;
    }
    position_ = Position::Failed;
    // The connection keeps only its latest error, so the text is taken before any other call on
    // it.
    status_ = errorReport(sqlite3_extended_errcode(db_), sqlite3_errstr(rc), kSource, sqlite3_errmsg(db_));
    return -2;
}

// Leaves status_ alone, so the text of a failed step can still be read after IsEof has dropped the
// statement.
void SqlRecordset::release() {
    stmt_.reset();
    position_ = Position::End;
}

int SqlRecordset::IsEof() {
    if (!stmt_) {
        status_ = "Invalid Record";
        return -1;
    }
    // A failure is reported as -2 once; the statement is gone after that, and the next call gives
    // -1 with "Invalid Record".
    if (position_ == Position::Failed) {
        release();
        return -2;
    }
    status_ = "Success";
    return position_ == Position::Row ? 0 : -1;
}

int SqlRecordset::misuse() {
    status_ = errorReport(SQLITE_MISUSE, sqlite3_errstr(SQLITE_MISUSE), kSource, "Invalid Record");
    return -2;
}

int SqlRecordset::MoveFirst() {
    if (!stmt_) return misuse();
    // Still on the first row, or in an empty result: nothing to do, and the query is not run
    // again.
    if (row_ == 0 && position_ != Position::Failed) {
        status_ = "Success";
        return 0;
    }
    // Resetting makes the next step run the query from its start, so the rows may differ if the
    // database has changed meanwhile.
    sqlite3_reset(stmt_.get());
    row_ = 0;
    return step() == -2 ? -2 : 0;
}

// Stepping off the last row still returns 0, and IsEof then gives -1. One more MoveNext is a
// misuse and returns -2.
int SqlRecordset::MoveNext() {
    if (!stmt_ || position_ != Position::Row) return misuse();
    ++row_;
    return step() == -2 ? -2 : 0;
}

int SqlRecordset::ColumnCount() const { return stmt_ ? sqlite3_column_count(stmt_.get()) : 0; }

std::string SqlRecordset::ColumnName(int column) const {
    const char* name = stmt_ ? sqlite3_column_name(stmt_.get(), column) : nullptr;
    return name ? name : "";
}

SqlValue SqlRecordset::ColumnValue(int column) const {
    if (!stmt_ || position_ != Position::Row) return {};
    sqlite3_stmt* s = stmt_.get();
    switch (sqlite3_column_type(s, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(s, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(s, column);
        case SQLITE_TEXT: {
            // The text is fetched before its byte count, because the fetch may convert the value
            // and the count must be that of the result. Taking the count also keeps NULs inside
            // the text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
            return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, column));
            // SQLite gives a null pointer for a blob of zero length.
            return SqlBlob{
                std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(s, column)))};
        }
        default:
            return {};
    }
}

// With statements still open, sqlite3_close_v2 puts off the real closing until the last one is
// finalized, so a recordset may outlive its connection object.
void SqlConnection::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqlConnection::SqlConnection() = default;

SqlConnection::~SqlConnection() = default;

bool SqlConnection::failWith(int code, std::string_view description) {
    status_ = errorReport(code, sqlite3_errstr(code), kSource, description);
    return false;
}

bool SqlConnection::Connect(std::string_view connectionText, const std::filesystem::path& folder) {
    // The old connection goes first, so a failed Connect leaves none open.
    db_.reset();
    const auto text = pathText(connectionText);
    if (!text || text->empty())
        return failWith(SQLITE_CANTOPEN, "У рядку з'єднання не вказано файл бази даних");
    std::filesystem::path path = pelt::text::normalizePath(*text);
    if (path.is_relative()) path = folder / path;
    std::error_code ec;
    path = std::filesystem::absolute(path, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec))
        return failWith(SQLITE_CANTOPEN, fmt::format("Немає файлу бази даних {}", path.string()));
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand back a handle even when opening fails, and it must be closed too, so it is
    // owned before rc is looked at.
    db_.reset(db);
    if (rc != SQLITE_OK) {
        // Copied into a string because the message belongs to the handle closed on the next line.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        db_.reset();
        return failWith(rc, fmt::format("{}: {}", path.string(), message));
    }
    // No database can be attached, so queries stay within this file. The read-only test in Execute
    // would not stop ATTACH, which SQLite counts as read-only.
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // A locked database is retried for up to five seconds before the call fails as busy.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    status_ = "Success";
    return true;
}

bool SqlConnection::Execute(std::string_view command, SqlRecordset& rows) {
    // Released before any check, so a failed Execute never leaves the rows of the previous query.
    rows.release();
    if (!db_) return failWith(SQLITE_MISUSE, "Немає з'єднання з базою даних");
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v2(db_.get(), command.data(), static_cast<int>(command.size()), &raw, &tail);
    // Owned at once, so each early return below finalizes it.
    std::unique_ptr<sqlite3_stmt, SqlRecordset::Finalize> stmt(raw);
    if (rc != SQLITE_OK) return failWith(sqlite3_extended_errcode(db_.get()), sqlite3_errmsg(db_.get()));
    // SQLite compiles blank text or a bare comment successfully, but to no statement.
    if (!stmt) return failWith(SQLITE_MISUSE, "Запит порожній");
    if (!sqlite3_stmt_readonly(stmt.get()))
        return failWith(SQLITE_READONLY, "Запит змінює базу даних, а дозволено лише читання");
    const std::string_view rest(tail, static_cast<std::size_t>(command.data() + command.size() - tail));
    sqlite3_stmt* next = nullptr;
    // Compiles what follows the first statement to see whether it holds another. "SELECT 1; SELECT
    // 2" is refused, while a trailing blank or comment yields no statement and passes. Text that
    // does not compile counts as more, too.
    const int restRc =
        sqlite3_prepare_v2(db_.get(), rest.data(), static_cast<int>(rest.size()), &next, nullptr);
    const bool more = restRc != SQLITE_OK || next != nullptr;
    sqlite3_finalize(next);
    if (more) return failWith(SQLITE_MISUSE, "Дозволено лише один запит");
    if (!rows.start(stmt.release(), db_.get())) {
        status_ = rows.StatusText();
        rows.release();
        return false;
    }
    status_ = "Success";
    return true;
}

}  // namespace lotrix
