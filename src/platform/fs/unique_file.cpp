/*
 * Makes empty files under random names by trying exclusive opens until one succeeds. Both creators
 * go through createUnique and differ in folder, name pattern and permission bits. The file is
 * closed again and only its path returned, so removing it is left to the caller.
 */
#include "platform/fs/unique_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;

constexpr int kAttempts = 100;
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string randomPart() {
    std::random_device device;
    // Both bounds are included, hence the size less one.
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string out;
    for (std::size_t i = 0; i < kRandomLength; ++i) out += kAlphabet[pick(device)];
    return out;
}

stdfs::path createUnique(const stdfs::path& folder, std::string_view stem, std::string_view extension,
                         mode_t mode) {
    // Starts as EEXIST so that the first attempt runs. Only a taken name is tried again; another
    // error, such as a missing folder, ends the loop at once and is the one thrown. After 100
    // taken names EEXIST itself is thrown.
    int error = EEXIST;
    for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
        const stdfs::path candidate = folder / (std::string(stem) + randomPart() + std::string(extension));
        // O_EXCL fails on anything already under the name, a dangling link included.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        error = errno;
    }
    throw std::system_error(std::error_code(error, std::generic_category()),
                            "Не вдалося створити файл у папці «" + folder.string() + "»");
}

}  // namespace

stdfs::path userTempFolder() { return stdfs::temp_directory_path(); }

stdfs::path createTempFile(std::string_view stem, std::string_view extension) {
    return createUnique(userTempFolder(), stem, extension, S_IRUSR | S_IWUSR);
}

stdfs::path createFileBeside(const stdfs::path& target) {
    // A bare "a.db" has an empty parent, so the current folder is used; the new name is ".a.db.",
    // six random characters and ".part".
    const stdfs::path folder = target.has_parent_path() ? target.parent_path() : stdfs::path(".");
    return createUnique(folder, "." + target.filename().string() + ".", ".part",
                        S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
}

}  // namespace pelt::fs
