#include "platform/fs/work_folder.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;

stdfs::path baseFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
        std::error_code ec;
        if (stdfs::is_directory(runtime, ec)) return runtime;
    }
    return stdfs::temp_directory_path();
}

// "pelt-<uid>-": the names of this user's work folders start so; the process id and a random part follow.
std::string userPrefix() { return fmt::format("pelt-{}-", ::getuid()); }

bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A leftover is a folder of this user's prefix, owned by this user, whose process no longer runs.
void removeLeftovers(const stdfs::path& base, const std::string& prefix) {
    std::error_code ec;
    for (const auto& entry : stdfs::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        char* end = nullptr;
        const long pid = std::strtol(rest.c_str(), &end, 10);
        if (end == rest.c_str() || *end != '-' || pid <= 0) continue;
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
            continue;
        if (pid == ::getpid() || processRuns(static_cast<pid_t>(pid))) continue;
        std::error_code ignored;
        stdfs::remove_all(entry.path(), ignored);
    }
}

class Folder {
public:
    Folder() {
        const stdfs::path base = baseFolder();
        const std::string prefix = userPrefix();
        removeLeftovers(base, prefix);
        std::string name = (base / fmt::format("{}{}-XXXXXX", prefix, ::getpid())).string();
        if (::mkdtemp(name.data()) == nullptr)
            throw stdfs::filesystem_error("Не вдалося створити робочу папку", name,
                                          std::error_code(errno, std::generic_category()));
        path_ = name;
        owner_ = ::getpid();
    }
    ~Folder() {
        // A child that a fork left with this object does not take its parent's folder away.
        if (::getpid() != owner_) return;
        std::error_code ignored;
        stdfs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const stdfs::path& path() const { return path_; }

private:
    stdfs::path path_;
    pid_t owner_ = 0;
};

}  // namespace

stdfs::path workFolder() {
    static const Folder folder;
    return folder.path();
}

}  // namespace pelt::fs
