#pragma once
// The hand-written SQL baselines over many organisations' report databases: a connection to one file,
// statements run with errors thrown, and the other files attached ten at a time as s0 ... s9.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "bench/support/sqlite_statement.h"

namespace pelt::bench {

struct Connection {
    sqlite3* db = nullptr;
    explicit Connection(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("open");
    }
    ~Connection() { sqlite3_close_v2(db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
};

inline constexpr int kAttachedAtOnce = 10;

// Runs `batch(attached)` with the files `fileOf(0)` ... `fileOf(count - 1)` attached to `db` ten at a time.
template <class FileOf, class Batch>
void overAttached(sqlite3* db, int count, FileOf&& fileOf, Batch&& batch) {
    for (int from = 0; from < count; from += kAttachedAtOnce) {
        const int to = std::min(count, from + kAttachedAtOnce);
        for (int i = from; i < to; ++i)
            exec(db, fmt::format("ATTACH DATABASE '{}' AS s{}", fileOf(i).string(), i - from));
        batch(to - from);
        for (int i = from; i < to; ++i) exec(db, fmt::format("DETACH DATABASE s{}", i - from));
    }
}

}  // namespace pelt::bench
