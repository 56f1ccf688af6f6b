/*
 * Tells whether a file, a database table or a folder can be used right now, as 0 or 1.
 * CheckAccessToFile() normalizes the path and picks the check by kind; fileUsable() then separates
 * containers, plain files and paths that exist only as tables. The locks taken for probing are
 * released at once, so the answer describes the moment of the call and reserves nothing.
 */
#include "platform/fs/file_access.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>
#include <memory>
#include <string>
#include <system_error>

#include "platform/db/table_access.h"
#include "platform/text/case_fold.h"
#include "platform/text/config_path.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;

bool isContainerFile(const stdfs::path& p) {
    return text::equalsIgnoreCase(p.extension().string(), db::kContainerExtension);
}

// Through SQLite, never by opening the file ourselves: closing any descriptor of a file drops the POSIX
// locks this process holds on it, SQLite's included.
bool containerTakesWriteLock(const stdfs::path& container) {
    sqlite3* raw = nullptr;
    // Without SQLITE_OPEN_CREATE a missing container is an error and is not created by the check.
    const int rc = sqlite3_open_v2(container.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it gets its owner before the
    // result is looked at.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    if (rc != SQLITE_OK) return false;
    // No waiting: a container locked by someone else counts as busy immediately.
    sqlite3_busy_timeout(db.get(), 0);
    // IMMEDIATE asks for the write lock now; a plain BEGIN would put that off until the first
    // write and succeed on a busy container.
    if (sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return true;
}

bool heldExclusivelyByOthers(int fd) {
    struct flock probe {};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;  // l_start = l_len = 0: the whole file
    // Asking about a read lock reports only write locks of other processes; their read locks do
    // not conflict.
    if (fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) return true;
    // flock locks are probed separately, since on a local Linux file system they and fcntl locks
    // do not see each other.
    if (flock(fd, LOCK_SH | LOCK_NB) != 0) return true;
    flock(fd, LOCK_UN);
    return false;
}

bool plainFileUsable(const stdfs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    const bool busy = heldExclusivelyByOthers(fd);
    close(fd);
    return !busy;
}

bool tableUsable(const stdfs::path& tablePath) {
    const auto location = db::locateTable(tablePath);
    if (!location) return false;
    // A table with a registered holder is busy, whatever SQLite would say about its container.
    if (db::ExclusiveRegistry::instance().holder(location->container, location->table)) return false;
    return containerTakesWriteLock(location->container);
}

bool fileUsable(const stdfs::path& p) {
    std::error_code ec;
    const auto status = stdfs::status(p, ec);
    // A table inside a container has no file of its own, so a path that is not found may still
    // name one.
    if (status.type() == stdfs::file_type::not_found) return tableUsable(p);
    if (status.type() != stdfs::file_type::regular) return false;
    return isContainerFile(p) ? containerTakesWriteLock(p) : plainFileUsable(p);
}

bool folderUsable(const stdfs::path& p) {
    std::error_code ec;
    if (!stdfs::is_directory(p, ec)) return false;
    stdfs::directory_iterator listing(p, ec);
    if (ec) return false;
    // AT_EACCESS checks the effective user, whose rights apply to real file operations; by default
    // the real user would be checked.
    return faccessat(AT_FDCWD, p.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

int CheckAccessToFile(std::string_view path, int kind) {
    const stdfs::path p = text::normalizePath(path);
    if (p.empty()) return 1;
    // An unknown kind matches neither test and ends as 1.
    bool usable = false;
    if (kind == kAccessFile) usable = fileUsable(p);
    if (kind == kAccessFolder) usable = folderUsable(p);
    return usable ? 0 : 1;
}

}  // namespace pelt::fs
