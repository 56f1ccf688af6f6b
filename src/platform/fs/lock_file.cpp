#include "platform/fs/lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace pelt::fs {

LockHolder lockHolderOf(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LockHolder::None;
    // Shared, so that two programs asking at once do not see each other as the holder.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held ? LockHolder::Live : LockHolder::Stale;
}

std::optional<FileLock> FileLock::take(const std::filesystem::path& file, Open open) {
    int flags = O_RDONLY;
    if (open == Open::Create) flags = O_CREAT | O_WRONLY;
    if (open == Open::CreateNew) flags = O_CREAT | O_EXCL | O_WRONLY;
    const int fd = ::open(file.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) return std::nullopt;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FileLock(fd);
    const int why = errno;
    // Made by this call, so it holds nothing of anyone else's.
    if (open == Open::CreateNew) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    ::close(fd);
    errno = why;
    return std::nullopt;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace pelt::fs
