#pragma once
// SQL run past the table layer, to build files as other programs leave them and to look inside them.
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/container.h"

namespace pelt::db::testing {

inline void rawSql(const Container& db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db.handle(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << (message != nullptr ? message : "");
    sqlite3_free(message);
}

// The first column of the first row as text; "" when there is no row.
inline std::string rawValue(const Container& db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db.handle());
    } else if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr) {
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
    return out;
}

}  // namespace pelt::db::testing
