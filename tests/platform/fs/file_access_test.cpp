/*
 * Checks that CheckAccessToFile answers 0 for a usable path and 1 for a missing, mismatched or
 * busy one. A path may name a real file, a folder, or a table kept inside the SQLite container
 * kazna.db in the same folder. The busy cases take real locks: a table hold, SQLite transactions,
 * flock, and a record lock held by a child process.
 */
#include "platform/fs/file_access.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/db/table_access.h"
#include "platform/fs/child_process.h"
#include "platform/fs/temp_files.h"

namespace pelt::fs {
namespace {

using namespace test_support;

// A separate SQLite connection that plays the other user of the container. Closing it ends its
// open transaction and frees its locks. exec hands back the SQLite result code for the test to
// check.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

class CheckAccessToFileTest : public ::testing::Test {
protected:
    CheckAccessToFileTest() {
        writeBytes(dir / "plain.txt", "text");
        std::filesystem::create_directory(dir / "folder");
        // The temporary connection closes at the end of this statement, so the tests start with an
        // unlocked container.
        Connection(container).exec("CREATE TABLE form2 (kod TEXT)");
    }
    std::string at(std::string_view name) const { return (dir / name).string(); }

    TempDir dir;
    // Declared after dir, because its initial value is built from it.
    std::filesystem::path container = dir / "kazna.db";
};

TEST_F(CheckAccessToFileTest, AnswersByKindAndWhatThePathNames) {
    const std::string windowsFolder = dir.path().string() + "\\folder\\";
    // No file named form2.dbf or FORM2 exists; both are answered from the table form2, whatever
    // the case or extension. form7.dbf has no such table and gives 1. The bare kind 2 gives 1 even
    // for a readable file.
    const struct {
        std::string path;
        int kind;
        int expected;
    } cases[] = {
        {at("missing.txt"), kAccessFile, 1},
        {at("missing"), kAccessFolder, 1},
        {at("plain.txt"), kAccessFile, 0},
        {at("plain.txt"), kAccessFolder, 1},
        {at("folder"), kAccessFolder, 0},
        {windowsFolder, kAccessFolder, 0},
        {at("folder"), kAccessFile, 1},
        {at("kazna.db"), kAccessFile, 0},
        {at("form2.dbf"), kAccessFile, 0},
        {at("FORM2"), kAccessFile, 0},
        {at("form7.dbf"), kAccessFile, 1},
        {at("missing/form2.dbf"), kAccessFile, 1},
        {at("plain.txt"), 2, 1},
        {"", kAccessFolder, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckAccessToFile(c.path, c.kind), c.expected) << c.path << " " << c.kind;
}

TEST_F(CheckAccessToFileTest, TableHeldByAWindowIsBusyUntilReleased) {
    {
        // The hold lasts to the end of the block, and the check after it expects the table to be
        // free again.
        const db::ExclusiveHold hold(container, "FORM2", "test window");
        ASSERT_TRUE(hold.ok());
        EXPECT_EQ(CheckAccessToFile(at("form2.dbf"), kAccessFile), 1);
    }
    EXPECT_EQ(CheckAccessToFile(at("form2.dbf"), kAccessFile), 0);
}

TEST_F(CheckAccessToFileTest, ContainerWithAWriterElsewhereIsBusyAndAReaderIsNot) {
    Connection other(container);
    // The open transaction keeps SQLite's shared lock after the SELECT has finished, which makes
    // this connection a lasting reader.
    ASSERT_EQ(other.exec("BEGIN; SELECT * FROM form2"), SQLITE_OK);
    EXPECT_EQ(CheckAccessToFile(at("form2.dbf"), kAccessFile), 0);
    // BEGIN IMMEDIATE takes the write lock at once, without changing any data. The COMMIT comes
    // first because transactions do not nest.
    ASSERT_EQ(other.exec("COMMIT; BEGIN IMMEDIATE"), SQLITE_OK);
    EXPECT_EQ(CheckAccessToFile(at("form2.dbf"), kAccessFile), 1);
    EXPECT_EQ(CheckAccessToFile(at("kazna.db"), kAccessFile), 1);
    // The checks must not have dropped the writer's locks (closing any descriptor of a file drops all of
    // the process's fcntl locks on it): another process still sees them. A forked child shares SQLite's
    // own lock bookkeeping, so it asks the kernel directly.
    EXPECT_EQ(exitCodeInChild([&] {
                  // Record locks are not inherited through fork, so the parent's lock conflicts
                  // with the child's probe. F_GETLK sets l_type to F_UNLCK when nothing conflicts;
                  // any other type means the lock is still there, and the child returns 0. The
                  // zero l_len covers the file to its end.
                  const int fd = open(container.c_str(), O_RDONLY);
                  struct flock probe {};
                  probe.l_type = F_WRLCK;
                  probe.l_whence = SEEK_SET;
                  return fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK ? 0 : 1;
              }),
              0);
    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
    EXPECT_EQ(CheckAccessToFile(at("form2.dbf"), kAccessFile), 0);
}

TEST_F(CheckAccessToFileTest, PlainFileIsBusyOnlyUnderAnExclusiveLock) {
    const std::string file = at("plain.txt");
    const int fd = open(file.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_SH), 0);
    EXPECT_EQ(CheckAccessToFile(file, kAccessFile), 0);
    // The same descriptor turns its shared lock into an exclusive one. An flock belongs to the
    // open file, so a second open in this process conflicts with it too.
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_EQ(CheckAccessToFile(file, kAccessFile), 1);
    close(fd);
    {
        // Record locks never conflict within one process, so this one needs a child. The child
        // leaves the descriptor open, which keeps the lock until the block ends. Locking the
        // single byte at offset 2 has to be enough to make the file busy.
        const HoldingChild writer([&] {
            const int held = open(file.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = 2;
            lock.l_len = 1;
            fcntl(held, F_SETLK, &lock);
        });
        EXPECT_EQ(CheckAccessToFile(file, kAccessFile), 1);
    }
    EXPECT_EQ(CheckAccessToFile(file, kAccessFile), 0);
}

TEST_F(CheckAccessToFileTest, UnreadableFileIsNotUsable) {
    // Root bypasses permission bits, so the check below would not hold for it.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    std::filesystem::permissions(dir / "plain.txt", std::filesystem::perms::none);
    EXPECT_EQ(CheckAccessToFile(at("plain.txt"), kAccessFile), 1);
}

}  // namespace
}  // namespace pelt::fs
