#pragma once
// Lock files: a running operation holds an exclusive flock on its file, so that a file no one holds is
// what a stopped or killed program left behind.
#include <filesystem>
#include <optional>

namespace pelt::fs {

enum class LockHolder {
    None,   // no such file, or it cannot be opened
    Live,   // a running program holds its lock
    Stale,  // the file is there and no one holds its lock
};

// Who holds the lock of `file` now; nothing is taken.
LockHolder lockHolderOf(const std::filesystem::path& file);

// An exclusive lock on a file, held until the object goes.
class FileLock {
public:
    enum class Open {
        Existing,   // the file must be there; opened for reading
        Create,     // made when missing; opened for writing
        CreateNew,  // the file must not be there; made and opened for writing
    };

    // The lock of `file` taken without waiting; nullopt, with errno saying why, when the file cannot be
    // opened as `open` says or another holds its lock. A file made here whose lock cannot be taken is
    // removed again.
    static std::optional<FileLock> take(const std::filesystem::path& file, Open open = Open::Existing);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // The open file, for writing what it records.
    int descriptor() const { return fd_; }

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace pelt::fs
