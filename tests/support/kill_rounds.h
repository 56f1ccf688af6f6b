#pragma once
// Kill tests: a piece of work run in a child process that is killed at a random moment of its run, and
// the databases it wrote read back afterwards.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

namespace pelt::test {

// "ok" and a digest of the rows `rowsQuery` reads, or what is wrong with the file. Opens the file for
// writing, so that a journal left by a killed writer is rolled back first.
inline std::string databaseDigest(const std::filesystem::path& file, const std::string& rowsQuery) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    std::string integrity;
    std::string rows;
    const auto collect = [&](const std::string& sql, std::string& out) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            out = sqlite3_errmsg(db);
            return;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char* text = sqlite3_column_text(st, i);
                out += text ? reinterpret_cast<const char*>(text) : "∅";
                out += '|';
            }
            out += '\n';
        }
        sqlite3_finalize(st);
    };
    collect("PRAGMA integrity_check", integrity);
    collect(rowsQuery, rows);
    sqlite3_close(db);
    if (integrity != "ok|\n") return "integrity: " + integrity;
    return "ok " + std::to_string(std::hash<std::string>{}(rows)) + " " + std::to_string(rows.size());
}

// How long one run of `work` takes.
inline std::chrono::microseconds timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

// Random delays within a span, from a seed that failure messages name.
class RandomMoments {
public:
    explicit RandomMoments(std::chrono::microseconds span)
        : seed_(std::random_device{}()), random_(seed_), delay_(0, span.count()) {}

    std::chrono::microseconds next() { return std::chrono::microseconds(delay_(random_)); }
    unsigned seed() const { return seed_; }

private:
    unsigned seed_;
    std::mt19937 random_;
    std::uniform_int_distribution<long> delay_;
};

// Runs `work` in a child process, kills it after `delay` and waits for it. False when the child ended
// on its own because `work` threw. The caller holds no database connection open across the call.
inline bool runKilledAfter(const std::function<void()>& work, std::chrono::microseconds delay) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        try {
            work();
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return !(WIFEXITED(status) && WEXITSTATUS(status) != 0);
}

// Leaves `file` as a writer killed in the middle of its transaction leaves it: `sql` runs with a cache of
// one page, so that changed pages already stand in the file and the old ones in its hot journal.
inline void leaveHotJournal(const std::filesystem::path& file, const std::string& sql) {
    const pid_t writer = fork();
    if (writer == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, ("PRAGMA cache_size = 1; BEGIN; " + sql).c_str(), nullptr, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    if (writer > 0) waitpid(writer, &status, 0);
}

}  // namespace pelt::test
