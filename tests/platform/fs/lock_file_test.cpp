#include "platform/fs/lock_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "platform/fs/child_process.h"
#include "platform/fs/temp_files.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;
using namespace test_support;

TEST(LockFile, AFreeNameIsNoneUntilALockMakesItAndHoldsIt) {
    TempDir dir;
    const stdfs::path file = dir / "run.lock";
    EXPECT_EQ(lockHolderOf(file), LockHolder::None);
    EXPECT_FALSE(FileLock::take(file));  // Existing: nothing made
    EXPECT_FALSE(stdfs::exists(file));

    auto lock = FileLock::take(file, FileLock::Open::CreateNew);
    ASSERT_TRUE(lock);
    EXPECT_EQ(lockHolderOf(file), LockHolder::Live);
    // Moved on, the lock stays held by its new owner alone.
    FileLock moved = std::move(*lock);
    lock.reset();
    EXPECT_EQ(lockHolderOf(file), LockHolder::Live);
    EXPECT_FALSE(FileLock::take(file));
}

TEST(LockFile, ALiveHolderInAnotherProgramKeepsItsFileAndItsLock) {
    TempDir dir;
    const stdfs::path file = dir / "run.lock";
    {
        const HoldingChild holder([&] {
            static std::optional<FileLock> held;
            held = FileLock::take(file, FileLock::Open::Create);
            if (held) (void)!::write(held->descriptor(), "running", 7);
        });
        EXPECT_EQ(lockHolderOf(file), LockHolder::Live);
        for (const auto open : {FileLock::Open::Existing, FileLock::Open::Create, FileLock::Open::CreateNew})
            EXPECT_FALSE(FileLock::take(file, open)) << static_cast<int>(open);
        // A refused CreateNew never removes the file someone else made.
        EXPECT_EQ(readBytes(file), "running");
    }
    // The holder ended without removing its file: stale, and taken by the next.
    EXPECT_EQ(lockHolderOf(file), LockHolder::Stale);
    {
        const auto taken = FileLock::take(file);
        ASSERT_TRUE(taken);
        EXPECT_EQ(lockHolderOf(file), LockHolder::Live);
        EXPECT_EQ(exitCodeInChild([&] { return lockHolderOf(file) == LockHolder::Live ? 0 : 1; }), 0);
    }
    EXPECT_EQ(lockHolderOf(file), LockHolder::Stale);
    EXPECT_EQ(readBytes(file), "running");
}

}  // namespace
}  // namespace pelt::fs
