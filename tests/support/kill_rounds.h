#pragma once
// Kill tests: a piece of work run in a child process that is killed at a random moment of its run, and
// the databases it wrote read back afterwards; round after round, with the files put back between them.
#include <signal.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/database_digest.h"
#include "support/temp_dir.h"

namespace pelt::test {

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

// The bytes of files as they are now, to be put back; a journal left beside a file is removed.
class SavedFiles {
public:
    explicit SavedFiles(std::vector<std::filesystem::path> files) : files_(std::move(files)) {
        for (const auto& file : files_) bytes_.push_back(readBytes(file));
    }

    void restore() const {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            std::filesystem::remove(std::filesystem::path(files_[i].string() + "-journal"));
            writeBytes(files_[i], bytes_[i]);
        }
    }

    const std::vector<std::filesystem::path>& files() const { return files_; }

private:
    std::vector<std::filesystem::path> files_;
    std::vector<std::string> bytes_;
};

struct KillPlan {
    int rounds = 30;
    std::chrono::microseconds longest{};                  // the kill comes after a random delay up to this
    std::function<void()> before;                         // puts the files back
    std::function<void()> work;                           // runs in the child
    std::function<void(int round, unsigned seed)> after;  // looks at the files once the child is gone
};

// Runs the rounds of `plan`; a child that ends with an error (it threw) fails the test. The rounds stop at
// the first fatal failure.
inline void killRounds(const KillPlan& plan) {
    RandomMoments moments(plan.longest);
    for (int round = 0; round < plan.rounds && !::testing::Test::HasFatalFailure(); ++round) {
        plan.before();
        ASSERT_TRUE(runKilledAfter(plan.work, moments.next())) << "the work failed, seed " << moments.seed();
        plan.after(round, moments.seed());
    }
}

}  // namespace pelt::test
