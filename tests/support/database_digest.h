#pragma once
// A digest of everything a database file holds, for tests that compare a file with what it held before
// or after a run.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/db/catalogue.h"
#include "platform/db/container.h"

namespace pelt::test {

namespace detail {

// Every row of `sql`, its cells separated by "|"; a cell found in `masked` reads "#".
inline std::string rowsOf(sqlite3* db, const std::string& sql, const std::set<std::string>& masked = {}) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
    std::string out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const unsigned char* text = sqlite3_column_text(st, i);
            const std::string cell = text ? reinterpret_cast<const char*>(text) : "∅";
            out += masked.contains(cell) ? "#" : cell;
            out += '|';
        }
        out += '\n';
    }
    sqlite3_finalize(st);
    return out;
}

}  // namespace detail

// "ok" with a digest of the file's schema and of every row of every table, or what is wrong with the file.
// Generated keys, which differ from run to run, and every cell that repeats one read alike. The file is
// opened for writing, so that a journal left by a killed writer is rolled back first.
inline std::string databaseDigest(const std::filesystem::path& file) {
    try {
        db::Container container(file);
        sqlite3* raw = container.handle();
        const std::string integrity = detail::rowsOf(raw, "PRAGMA integrity_check");
        if (integrity != "ok|\n") return "integrity: " + integrity;
        std::set<std::string> keys;
        for (const auto& name : container.tables()) {
            for (const auto& [field, entry] : db::readCatalogue(raw, db::kMainSchema, name)) {
                if (!entry.generatedKey) continue;
                sqlite3_stmt* st = nullptr;
                const std::string sql = "SELECT DISTINCT \"" + field + "\" FROM \"" + name + "\"";
                if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
                    while (sqlite3_step(st) == SQLITE_ROW)
                        if (const unsigned char* key = sqlite3_column_text(st, 0); key && *key)
                            keys.emplace(reinterpret_cast<const char*>(key));
                sqlite3_finalize(st);
            }
        }
        std::string all =
            detail::rowsOf(raw, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
        sqlite3_stmt* tables = nullptr;
        sqlite3_prepare_v2(raw,
                           "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                           "ORDER BY name",
                           -1, &tables, nullptr);
        while (sqlite3_step(tables) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
            all += name + "\n" + detail::rowsOf(raw, "SELECT * FROM \"" + name + "\" ORDER BY rowid", keys);
        }
        sqlite3_finalize(tables);
        return "ok " + std::to_string(std::hash<std::string>{}(all)) + " " + std::to_string(all.size());
    } catch (const std::exception& error) {
        return std::string("cannot read: ") + error.what();
    }
}

// "ok" and a digest of the rows `rowsQuery` reads, or what is wrong with the file. Opens the file for
// writing, so that a journal left by a killed writer is rolled back first.
inline std::string databaseDigest(const std::filesystem::path& file, const std::string& rowsQuery) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    const std::string integrity = detail::rowsOf(db, "PRAGMA integrity_check");
    const std::string rows = detail::rowsOf(db, rowsQuery);
    sqlite3_close(db);
    if (integrity != "ok|\n") return "integrity: " + integrity;
    return "ok " + std::to_string(std::hash<std::string>{}(rows)) + " " + std::to_string(rows.size());
}

}  // namespace pelt::test
