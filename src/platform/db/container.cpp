/*
 * Opens and configures one SQLite connection and runs the operations that concern a whole file:
 * attaching, listing and dropping tables, removing stored code and packing. Opening checks the
 * file's presence, sets the connection's guards and then, except for a source, reads the schema
 * and sets the journal mode; attaching repeats the presence and schema steps for the new alias.
 * Methods that take a schema name put it, quoted, into their SQL, so the same code serves the main
 * file and the attached ones. Attach, detach and pack refuse to run while a transaction is open.
 */
#include "platform/db/container.h"

#include <sqlite3.h>

#include <algorithm>

#include <fmt/format.h>

#include "platform/db/catalogue.h"
#include "platform/db/known_columns.h"
#include "platform/db/machine_order.h"
#include "platform/db/names.h"
#include "platform/db/statement.h"
#include "platform/db/stored_structure.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

namespace pelt::db {
namespace {

// How long SQLite keeps retrying a lock held by another connection before the statement fails as
// busy.
constexpr int kBusyTimeoutMs = 5000;

// Create and OpenOrCreate get the same flags; what tells them apart is checkPresence, which
// refuses an existing file for Create.
int openFlagsOf(OpenMode mode) {
    switch (mode) {
        case OpenMode::ReadOnly:
        case OpenMode::ReadSource:
            return SQLITE_OPEN_READONLY;
        case OpenMode::ReadWrite:
            return SQLITE_OPEN_READWRITE;
        case OpenMode::Create:
        case OpenMode::OpenOrCreate:
            break;
    }
    return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
}

bool readOnlyMode(OpenMode mode) { return (openFlagsOf(mode) & SQLITE_OPEN_READONLY) != 0; }

// "file:" URI of a path, so that the access mode travels with the name (also through ATTACH).
std::string uriOf(const std::filesystem::path& file, OpenMode mode) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    const auto plain = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               std::string_view("-._~/:").find(c) != std::string_view::npos;
    };
    const std::string absolute = std::filesystem::absolute(file).generic_string();
    std::string uri = absolute.starts_with('/') ? "file://" : "file:///";
    uri.reserve(uri.size() + absolute.size() + 8);
    for (char c : absolute) {
        if (plain(c)) {
            uri += c;
        } else {
            // The byte is made unsigned before the shift, since a negative char would index
            // outside kHex. A space (0x20) becomes "%20"; "?", "#" and "%" are escaped too, so
            // none of them can end the path or start an escape.
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    if (readOnlyMode(mode)) return uri + "?mode=ro";
    return uri + ((openFlagsOf(mode) & SQLITE_OPEN_CREATE) != 0 ? "?mode=rwc" : "?mode=rw");
}

// Uses the error_code form of status, so a missing file is reported through the scope and not as a
// filesystem exception. OpenOrCreate accepts both cases, but like the other modes it refuses an
// existing directory.
void checkPresence(const std::filesystem::path& file, OpenMode mode, const ErrorScope& scope) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    const bool exists = std::filesystem::exists(status);
    if (mode == OpenMode::Create && exists) scope.fail("файл уже існує");
    if ((mode == OpenMode::ReadWrite || readOnlyMode(mode)) && !exists) scope.fail("файлу не знайдено");
    if (exists && !std::filesystem::is_regular_file(status)) scope.fail("це не файл");
}

// Files come from other installations and archives: their schema may not corrupt the file (defensive
// mode), views and defaults in it may not call functions with side effects, and no trigger stored in
// it runs when the program writes.
void guardAgainstStoredCode(sqlite3* db, const ErrorScope& scope) {
    // Each variable starts at the opposite of the wanted setting. SQLite writes the resulting
    // state back, so a setting that was not taken up shows as a failure even when the call returns
    // SQLITE_OK.
    int defensive = 0;
    int trusted = 1;
    int triggers = 1;
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive) != SQLITE_OK || defensive != 1 ||
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &trusted) != SQLITE_OK || trusted != 0 ||
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &triggers) != SQLITE_OK || triggers != 0)
        scope.fail("не вдалося ввімкнути захищений режим бази даних");
}

// A source's statements are taken as the layer writes them until one fails: a quoted name that is no
// column must fail, not read as a string.
void refuseQuotedStrings(sqlite3* db, const ErrorScope& scope) {
    int dml = 1;
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, &dml) != SQLITE_OK || dml != 0)
        scope.fail("не вдалося ввімкнути захищений режим бази даних");
}

// Reads the schema (so that a file that is no database fails here) and sets the rollback journal.
void prepareSchema(sqlite3* db, std::string_view schema, bool readOnly) {
    const ErrorScope scope = scopeOf(db, schema, {});
    // SQLite reads a file only when a statement needs it, so a successful open or ATTACH alone
    // does not show that the file is a database.
    Statement probe(db, fmt::format("SELECT count(*) FROM {}.sqlite_master", quoteIdent(schema)), scope);
    probe.step();
    if (readOnly) return;
    Statement journal(db, fmt::format("PRAGMA {}.journal_mode = DELETE", quoteIdent(schema)), scope);
    if (!journal.step() || journal.columnText(0) != "delete")
        scope.fail("не вдалося перевести файл у режим журналу відкату (його відкрито в іншому режимі)");
}

}  // namespace

Container::Container(const std::filesystem::path& file, OpenMode mode)
    : path_(file), source_(mode == OpenMode::ReadSource) {
    const ErrorScope scope{file.string(), {}};
    checkPresence(file, mode, scope);
    // The file by its absolute path, which never reads as a URI, in the mode of the flags; URIs stay
    // allowed for the files attached to it.
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | openFlagsOf(mode);
    // Keeps the absolute path alive while name points into it; a temporary would be gone before
    // sqlite3_open_v2 reads the name.
    std::filesystem::path made;
    const char* const name =
        file.is_absolute() ? file.c_str() : (made = std::filesystem::absolute(file)).c_str();
    const int rc = sqlite3_open_v2(name, &db_, flags, nullptr);
    // The destructor does not run for a constructor that throws, so the handle is closed here.
    // SQLite usually gives a handle even when opening fails; failSqlite needs it before it is
    // closed.
    try {
        if (rc != SQLITE_OK) failSqlite(db_, rc, scope, "не вдалося відкрити базу даних");
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        guardAgainstStoredCode(db_, scope);
        registerMachineOrder(db_);
        if (source_) {
            refuseQuotedStrings(db_, scope);
        } else {
            prepareSchema(db_, kMainSchema, mode == OpenMode::ReadOnly);
        }
    } catch (...) {
        sqlite3_close_v2(db_);
        throw;
    }
}

Container::~Container() {
    // Done before the close, while db_ still names a live connection.
    forgetKnownColumns(db_);
    sqlite3_close_v2(db_);
}

bool Container::readOnly(std::string_view schema) const {
    // SQLite returns -1 for a schema name it does not know, so an unknown name also counts as
    // read-only. The copy supplies the terminating zero that a string_view may lack.
    return sqlite3_db_readonly(db_, std::string(schema).c_str()) != 0;
}

void Container::requireNoTransaction(std::string_view doing) const {
    if (depth_ > 0) ErrorScope{path_.string(), {}}.fail(fmt::format("не можна {} під час транзакції", doing));
}

void Container::attach(const std::filesystem::path& file, std::string_view alias, OpenMode mode) {
    const ErrorScope scope{file.string(), {}};
    // "main" and "temp" are names SQLite keeps for its own databases on each connection.
    if (!isPlainName(alias) || sameName(alias, kMainSchema) || sameName(alias, "temp"))
        scope.fail(fmt::format("неприпустима назва «{}» для приєднаної бази", alias));
    requireNoTransaction("приєднувати базу даних");
    checkPresence(file, mode, scope);
    const std::int64_t attached = [&] {
        // One is taken off for the main file. With main, temp and two attached files the list has
        // four rows, three without temp, and the count is 2.
        Statement count(db_, "SELECT count(*) - 1 FROM pragma_database_list WHERE name <> 'temp'", scope);
        count.step();
        return count.columnInt(0);
    }();
    // A negative new value leaves the limit unchanged and only returns it.
    const int limit = sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, -1);
    if (attached >= limit)
        scope.fail(fmt::format("не можна приєднати більше ніж {} баз даних одночасно", limit));
    Statement st(db_, "ATTACH DATABASE ?1 AS ?2", scope);
    // ATTACH takes no open flags, so the mode goes into the URI's query part.
    const std::string uri = uriOf(file, mode);
    st.bindText(1, uri);
    st.bindText(2, alias);
    st.run();
    try {
        prepareSchema(db_, alias, readOnlyMode(mode));
    } catch (...) {
        // The file is already attached when the schema check fails, so it is detached again;
        // otherwise the alias would stay taken. The statements of prepareSchema are gone by then,
        // as SQLite will not detach a database still in use.
        detach(alias);
        throw;
    }
}

void Container::detach(std::string_view alias) {
    requireNoTransaction("від'єднувати базу даних");
    Statement st(db_, "DETACH DATABASE ?1", scopeOf(db_, alias, {}));
    st.bindText(1, alias);
    st.run();
}

void Container::setPageCache(std::string_view schema, int kib) {
    // A negative cache_size is a size in KiB, a positive one a number of pages, hence the minus
    // sign.
    execute(db_, fmt::format("PRAGMA {}.cache_size = {}", quoteIdent(schema), -kib),
            scopeOf(db_, schema, {}));
}

bool Container::hasTable(std::string_view table, std::string_view schema) const {
    Statement st(
        db_,
        fmt::format("SELECT 1 FROM {}.sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                    quoteIdent(schema)),
        scopeOf(db_, schema, table));
    st.bindText(1, table);
    return st.step();
}

std::vector<std::string> Container::tables(std::string_view schema) const {
    // The underscore is escaped because LIKE takes a bare one as any character, which would also
    // hide a table named "sqlitedata".
    Statement st(db_,
                 fmt::format("SELECT name FROM {}.sqlite_master WHERE type = 'table' AND name NOT LIKE "
                             "'sqlite\\_%' ESCAPE '\\' "
                             "ORDER BY rowid",
                             quoteIdent(schema)),
                 scopeOf(db_, schema, {}));
    std::vector<std::string> names;
    while (st.step())
        if (!isLayerName(st.columnText(0))) names.emplace_back(st.columnText(0));
    return names;
}

void Container::dropTable(std::string_view table, std::string_view schema) {
    const ErrorScope scope = scopeOf(db_, schema, table);
    if (!hasTable(table, schema)) scope.fail("таблиці немає в базі даних");
    // The table and its catalogue entries go in one transaction, so no description is left behind
    // for a later table of the same name.
    Transaction tx(*this);
    execute(db_, fmt::format("DROP TABLE {}.{}", quoteIdent(schema), quoteIdent(table)), scope);
    forgetTable(db_, schema, table);
    tx.commit();
}

std::vector<std::string> Container::dropStoredCode(const std::vector<std::string>& keptViews,
                                                   std::string_view schema) {
    const ErrorScope scope = scopeOf(db_, schema, {});
    std::vector<std::pair<std::string, std::string>> found;
    {
        // The names are collected first and the statement ends with this block, since SQLite
        // refuses a DROP while a SELECT is still running on the connection. Sorting by type puts
        // triggers before views: dropping a view also removes its triggers, and a later DROP
        // TRIGGER for one of them would fail.
        Statement list(
            db_,
            fmt::format("SELECT type, name FROM {}.sqlite_master WHERE type IN ('trigger', 'view') "
                        "ORDER BY type, name",
                        quoteIdent(schema)),
            scope);
        while (list.step()) found.emplace_back(list.columnText(0), list.columnText(1));
    }
    std::vector<std::string> dropped;
    Transaction tx(*this);
    for (const auto& entry : found) {
        const auto& [type, name] = entry;
        // The list protects views only; a trigger with a listed name is dropped all the same.
        if (type == "view" && std::ranges::any_of(keptViews, [&](const std::string& kept) {
                return sameName(kept, entry.second);
            }))
            continue;
        execute(db_,
                fmt::format("DROP {} {}.{}", type == "view" ? "VIEW" : "TRIGGER", quoteIdent(schema),
                            quoteIdent(name)),
                scope);
        dropped.push_back(type + " " + name);
    }
    tx.commit();
    return dropped;
}

void Container::pack(std::string_view schema) {
    requireNoTransaction("пакувати базу даних");
    {
        // The block ends the transaction before VACUUM, which SQLite refuses to run inside one.
        // The rows must be removed first, so that the rebuild can give back their space.
        Transaction tx(*this);
        for (const std::string& name : tables(schema)) {
            Table table(*this, storedDecl(*this, name, schema), std::string(schema));
            if (table.hasDeletionMark()) table.pack();
        }
        tx.commit();
    }
    execute(db_, fmt::format("VACUUM {}", quoteIdent(schema)), scopeOf(db_, schema, {}));
}

}  // namespace pelt::db
