#pragma once
// A prepared SQLite statement for the benchmarks' hand-written baselines, and statements run at once;
// errors throw.
#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelt::bench {

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return st_; }
    // True while it gives a row.
    bool step() const {
        const int rc = sqlite3_step(st_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        return rc == SQLITE_ROW;
    }
    void reset() const { sqlite3_reset(st_); }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

inline void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : "sqlite";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

// The integers `sql` selects, row after row.
inline std::vector<std::int64_t> integers(sqlite3* db, const std::string& sql) {
    const Statement st(db, sql);
    std::vector<std::int64_t> out;
    const int columns = sqlite3_column_count(st.get());
    while (st.step())
        for (int c = 0; c < columns; ++c) out.push_back(sqlite3_column_int64(st.get(), c));
    return out;
}

}  // namespace pelt::bench
