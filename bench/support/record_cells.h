#pragma once
// One record of a report file over plain SQLite, for the hand passes that fill a report record: its
// cells written in one transaction, and the record read back whole to compare two files.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "bench/support/sqlite_statement.h"

namespace pelt::bench {

// Field -> the amount's mantissa as the table stores it; field -> text.
using RecordCells = std::map<std::string, std::int64_t>;
using RecordTexts = std::map<std::string, std::string>;

// Sets `cells` and `texts` of the record `recno` of `table` in the file, in one transaction.
inline void writeRecordCells(const std::filesystem::path& file, const std::string& table, std::int64_t recno,
                             const RecordCells& cells, const RecordTexts& texts = {}) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw std::runtime_error("open");
    }
    std::string sql = "UPDATE " + table + " SET ";
    int at = 0;
    const auto set = [&](const std::string& field) {
        sql += at == 0 ? "" : ", ";
        sql += field + " = ?" + std::to_string(++at);
    };
    for (const auto& [field, value] : cells) set(field);
    for (const auto& [field, text] : texts) set(field);
    sql += " WHERE _pelt_recno = ?" + std::to_string(at + 1);
    exec(db, "BEGIN");
    {
        const Statement update(db, sql);
        at = 0;
        for (const auto& [field, value] : cells) sqlite3_bind_int64(update.get(), ++at, value);
        for (const auto& [field, text] : texts)
            sqlite3_bind_text(update.get(), ++at, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        sqlite3_bind_int64(update.get(), at + 1, recno);
        update.step();
    }
    exec(db, "COMMIT");
    sqlite3_close_v2(db);
}

// Every column of the record as SQL literals, blanks told from zeros.
inline std::string recordText(const std::filesystem::path& file, const std::string& table,
                              std::int64_t recno) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw std::runtime_error("open");
    }
    std::string columns, out;
    {
        const Statement names(db, "SELECT name FROM pragma_table_info('" + table + "')");
        while (names.step())
            columns += std::string(columns.empty() ? "" : " || ' ' || ") + "quote(" +
                       reinterpret_cast<const char*>(sqlite3_column_text(names.get(), 0)) + ")";
        const Statement row(
            db, "SELECT " + columns + " FROM " + table + " WHERE _pelt_recno = " + std::to_string(recno));
        if (row.step()) out = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 0));
    }
    sqlite3_close_v2(db);
    return out;
}

}  // namespace pelt::bench
