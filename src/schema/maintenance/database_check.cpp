#include "schema/maintenance/database_check.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/statement.h"
#include "platform/db/stored_structure.h"

namespace pelt::schema::maintenance {

namespace {

// The rows of one statement's first column as lines; the error text when it fails.
std::string linesOf(sqlite3* db, const std::string& sql, int limit) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
    std::string lines;
    int step = SQLITE_ROW, rows = 0;
    while (rows++ < limit && (step = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!lines.empty()) lines += "\r\n";
        const auto* text = sqlite3_column_text(statement, 0);
        lines += text ? reinterpret_cast<const char*>(text) : "";
    }
    if (step != SQLITE_DONE && step != SQLITE_ROW)
        lines += (lines.empty() ? "" : "\r\n") + std::string(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    return lines;
}

// The condition a stored value of `field` breaks; empty for a field whose values are not checked.
std::string misfitOf(const db::FieldDecl& field, const std::string& column) {
    using Type = db::FieldType;
    switch (field.type) {
        case Type::Numeric:
        case Type::Float:
        case Type::Currency:
        case Type::Integer:
        case Type::Logical:
            return fmt::format("typeof({0}) NOT IN ('integer', 'null')", column);
        case Type::Double:
            return fmt::format("typeof({0}) NOT IN ('integer', 'real', 'null')", column);
        case Type::Date:
            return fmt::format(
                "{0} IS NOT NULL AND {0} <> '' AND (typeof({0}) <> 'text' OR {0} NOT GLOB "
                "'[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]')",
                column);
        default:
            return {};
    }
}

// The first value of a declared field that its type cannot hold, named by table and field.
std::string misfitValue(db::Container& container) {
    sqlite3* db = container.handle();
    for (const std::string& table : container.tables())
        for (const db::StoredColumn& column : db::storedColumns(db, db::kMainSchema, table)) {
            if (!column.field) continue;
            const std::string name = db::quoteIdent(column.name);
            const std::string condition = misfitOf(*column.field, name);
            if (condition.empty()) continue;
            const std::string found = linesOf(
                db, fmt::format("SELECT quote({}) FROM {} WHERE {} LIMIT 1", name, db::quoteIdent(table), condition),
                1);
            if (!found.empty())
                return fmt::format("значення {} поля {} таблиці {} не відповідає типу поля {}", found,
                                   column.name, table, column.type);
        }
    return {};
}

}  // namespace

std::string databaseProblem(const std::filesystem::path& database) {
    try {
        db::Container container(database, db::OpenMode::ReadOnly);
        const std::string integrity = linesOf(container.handle(), "PRAGMA integrity_check", 100);
        if (integrity != "ok") return integrity;
        return misfitValue(container);
    } catch (const db::DbError& error) {
        // SQLite's "not a database", which the table layer words so.
        return std::string_view(error.what()).find("не є базою даних") != std::string_view::npos
                   ? "файл не є базою даних: його заголовок пошкоджено або замінено"
                   : error.what();
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace pelt::schema::maintenance
