#pragma once
// Kill tests: a writer run in a child process that is killed at a random moment, round after round,
// with the database files it writes put back between the rounds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace pelt::test {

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

// How long `work` takes when it runs to its end.
inline std::chrono::microseconds timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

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
    std::random_device device;
    const unsigned seed = device();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, plan.longest.count());
    for (int round = 0; round < plan.rounds && !::testing::Test::HasFatalFailure(); ++round) {
        plan.before();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                plan.work();
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the work failed, seed " << seed;
        plan.after(round, seed);
    }
}

}  // namespace pelt::test
