/*
 * Wraps SQLite's prepared statements and turns their failures into errors worded for the user. A
 * Statement owns one prepared statement from constructor to destructor: parameters are bound from
 * 1, step() moves to a row, and columns are read from 0. A statement must be reset before it is
 * bound again, which run() and runUnlessDuplicate() do themselves. Failures of preparing and
 * binding pass through check(), those of stepping go straight to failSqlite, and both end in the
 * scope's fail().
 */
#include "platform/db/statement.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include "platform/db/db_error.h"

namespace pelt::db {
namespace {

struct Meaning {
    int code;
    std::string_view text;
};

// Our wording of the result codes a user can meet; SQLite's own text follows it. Extended codes match
// exactly, primary codes by the low byte.
constexpr Meaning kMeanings[] = {
    {SQLITE_CONSTRAINT_UNIQUE, "таке значення ключа вже є в таблиці"},
    {SQLITE_CONSTRAINT_PRIMARYKEY, "таке значення ключа вже є в таблиці"},
    {SQLITE_CONSTRAINT_NOTNULL, "поле не може бути порожнім"},
    {SQLITE_CONSTRAINT, "порушено обмеження таблиці"},
    {SQLITE_READONLY, "базу даних відкрито лише для читання"},
    {SQLITE_BUSY, "базу даних зайнято іншою операцією або іншим користувачем"},
    {SQLITE_LOCKED, "базу даних зайнято іншою операцією або іншим користувачем"},
    {SQLITE_NOTADB, "файл не є базою даних"},
    {SQLITE_CORRUPT, "файл бази даних пошкоджено"},
    {SQLITE_CANTOPEN, "не вдалося відкрити файл"},
    {SQLITE_FULL, kDiskFullText},
    {SQLITE_IOERR, "помилка читання або запису файлу"},
    {SQLITE_PERM, "немає доступу до файлу"},
};

// The exact pass comes first so that SQLITE_CONSTRAINT_UNIQUE (2067) gets its own wording and not
// that of SQLITE_CONSTRAINT (19). SQLITE_CONSTRAINT_CHECK (275) has no entry, and 275 & 0xFF = 19
// finds the general one.
std::string_view meaningOf(int rc) {
    for (const Meaning& m : kMeanings)
        if (m.code == rc) return m.text;
    for (const Meaning& m : kMeanings)
        if (m.code == (rc & 0xFF)) return m.text;
    return "помилка бази даних";
}

// A quote inside the text is doubled, as SQL expects: a"b becomes "a""b".
std::string quoted(std::string_view text, char quote) {
    std::string out(1, quote);
    for (char c : text) {
        out += c;
        if (c == quote) out += quote;
    }
    return out + quote;
}

}  // namespace

// SQLite gives null for an unknown schema and an empty name for a database without a file, such as
// one in memory; the schema's name then stands in for the file.
ErrorScope scopeOf(sqlite3* db, std::string_view schema, std::string_view table) {
    const char* file = sqlite3_db_filename(db, std::string(schema).c_str());
    return ErrorScope{file != nullptr && *file != '\0' ? file : std::string(schema), std::string(table)};
}

// sqlite3_errmsg describes the connection's latest call, so no other call on `db` that could
// replace the message may come between the failure and this.
void failSqlite(sqlite3* db, int rc, const ErrorScope& scope, std::string_view doing) {
    scope.fail(fmt::format("{}: {} ({})", doing, meaningOf(rc), sqlite3_errmsg(db)));
}

void execute(sqlite3* db, std::string_view sql, const ErrorScope& scope) { Statement(db, sql, scope).run(); }

// Every exception becomes false, so it can be called where nothing may be thrown, as in a
// destructor.
bool executeQuietly(sqlite3* db, std::string_view sql) noexcept {
    try {
        execute(db, sql, {});
        return true;
    } catch (...) {
        return false;
    }
}

std::string quoteIdent(std::string_view name) { return quoted(name, '"'); }

std::string quoteText(std::string_view text) { return quoted(text, '\''); }

Statement::Statement(sqlite3* db, std::string_view sql, ErrorScope scope)
    : db_(db), scope_(std::move(scope)) {
    const char* tail = nullptr;
    check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail),
          "не вдалося підготувати запит");
    // SQLite reports success but gives no statement for text that is blank or only a comment.
    if (stmt_ == nullptr) scope_.fail("запит порожній");
    // Blanks and comments may follow the statement; anything SQLite would prepare may not.
    const std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    if (rest.empty()) return;
    sqlite3_stmt* next = nullptr;
    // Preparing the rest is the test itself: "; -- note" gives OK and no statement, a second
    // SELECT gives a statement, and stray words give an error.
    const int rc = sqlite3_prepare_v2(db_, rest.data(), static_cast<int>(rest.size()), &next, nullptr);
    sqlite3_finalize(next);
    if (rc != SQLITE_OK || next != nullptr) {
        // The destructor does not run when a constructor throws, so the statement is released by
        // hand.
        sqlite3_finalize(stmt_);
        scope_.fail("запит містить більше ніж одну інструкцію");
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::check(int rc, std::string_view doing) const {
    if (rc != SQLITE_OK) failSqlite(db_, rc, scope_, doing);
}

void Statement::bindNull(int index) { check(sqlite3_bind_null(stmt_, index), "параметр запиту"); }

void Statement::bindInt(int index, std::int64_t value) {
    check(sqlite3_bind_int64(stmt_, index, value), "параметр запиту");
}

void Statement::bindReal(int index, double value) {
    check(sqlite3_bind_double(stmt_, index, value), "параметр запиту");
}

// SQLITE_STATIC makes SQLite keep the pointer: the text must stay alive and unchanged until the
// statement has run or the parameter is bound anew.
void Statement::bindText(int index, std::string_view text) {
    // An empty view may have no data, which SQLite would take for NULL.
    check(sqlite3_bind_text64(stmt_, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8),
          "параметр запиту");
}

// SQLITE_TRANSIENT makes SQLite take its own copy at once, so a temporary may be passed.
void Statement::bindTextCopy(int index, std::string_view text) {
    check(sqlite3_bind_text64(stmt_, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8),
          "параметр запиту");
}

// Keeps the value's storage class, NULL included. `source` must be standing on a row.
void Statement::bindColumnOf(int index, const Statement& source, int column) {
    check(sqlite3_bind_value(stmt_, index, sqlite3_column_value(source.stmt_, column)), "параметр запиту");
}

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

int Statement::parameterIndex(const std::string& name) const {
    // SQLite finds a name by a walk of all of them: many are looked up in a map made once.
    constexpr int kFewParameters = 8;
    const int count = parameterCount();
    // Both ways give 0 for an unknown name, which is no valid index, so binding with it fails. The
    // name includes its prefix, as in ":id".
    if (count <= kFewParameters) return sqlite3_bind_parameter_index(stmt_, name.c_str());
    if (parameters_.empty()) {
        parameters_.reserve(static_cast<std::size_t>(count));
        for (int i = 1; i <= count; ++i)
            if (const char* named = sqlite3_bind_parameter_name(stmt_, i)) parameters_.emplace(named, i);
    }
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // sqlite3_reset repeats the error of the failed step, so the message read next is still the
    // right one, and the statement can be used again.
    sqlite3_reset(stmt_);
    failSqlite(db_, rc, scope_, "не вдалося виконати запит");
}

// The count is that of the connection's latest INSERT, UPDATE or DELETE; after other statements it
// still tells of an earlier one.
std::int64_t Statement::run() {
    while (step()) {
    }
    reset();
    return sqlite3_changes64(db_);
}

// One step completes an INSERT that returns no rows. The reset comes before the result is judged,
// so the statement can be bound again on every path. The duplicate test needs extended result
// codes enabled on the connection; a plain SQLITE_CONSTRAINT counts as a failure.
bool Statement::runUnlessDuplicate() {
    const int rc = sqlite3_step(stmt_);
    sqlite3_reset(stmt_);
    if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY) return false;
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) failSqlite(db_, rc, scope_, "не вдалося виконати запит");
    return true;
}

void Statement::reset() { sqlite3_reset(stmt_); }

int Statement::columnType(int column) const { return sqlite3_column_type(stmt_, column); }

std::int64_t Statement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::columnReal(int column) const { return sqlite3_column_double(stmt_, column); }

sqlite3_value* Statement::columnValue(int column) const { return sqlite3_column_value(stmt_, column); }

// The text is fetched before its length because fetching may convert the value and change its
// size. The view holds until the next step or reset, and NULL reads as empty.
std::string_view Statement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text == nullptr ? std::string_view() : std::string_view(text, sqlite3_column_bytes(stmt_, column));
}

}  // namespace pelt::db
