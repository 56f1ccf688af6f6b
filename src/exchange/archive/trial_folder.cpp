#include "exchange/archive/trial_folder.h"

#include <unistd.h>

#include <fmt/format.h>

#include <atomic>
#include <system_error>
#include <vector>

#include "exchange/archive/graft.h"

namespace pelt::exchange::archive {

namespace stdfs = std::filesystem;

namespace {

constexpr std::string_view kLockTail = ".lock";

// The lock file of a trial folder lies beside it, so that nothing of it is copied with the folder.
stdfs::path lockOf(const stdfs::path& folder) { return folder.string() + std::string(kLockTail); }

// Removes each trial folder of `trials` whose lock no program holds.
void removeUnheld(const stdfs::path& trials) {
    std::error_code ec;
    std::vector<stdfs::path> locks;
    for (auto it = stdfs::directory_iterator(trials, ec); !ec && it != stdfs::directory_iterator();
         it.increment(ec))
        if (it->path().extension() == kLockTail) locks.push_back(it->path());
    for (const auto& lock : locks) {
        const auto held = fs::FileLock::take(lock);
        if (!held) continue;
        stdfs::path folder = lock;
        folder.replace_extension();
        stdfs::remove_all(folder, ec);
        if (!ec) stdfs::remove(lock, ec);
    }
}

}  // namespace

TrialFolder::TrialFolder(const stdfs::path& trials) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    stdfs::create_directories(trials, ec);
    removeUnheld(trials);
    for (int attempt = 0; attempt < 100 && !lock_; ++attempt) {
        stdfs::create_directories(trials, ec);  // another program's discard may have removed it
        const stdfs::path folder = trials / fmt::format("{}_{}", ::getpid(), counter++);
        auto lock = fs::FileLock::take(lockOf(folder), fs::FileLock::Open::CreateNew);
        if (!lock) continue;
        if (!stdfs::create_directory(folder, ec)) {
            stdfs::remove(lockOf(folder), ec);  // made by this attempt, so it holds nothing else
            continue;
        }
        folder_ = folder;
        lock_ = std::move(lock);
    }
    if (!lock_)
        throw ArchiveRefusal(fmt::format(
            "Невозможно создать каталог для распаковки архива в {}.\nНичего не изменено.", trials.string()));
}

void TrialFolder::discard() {
    std::error_code ec;
    stdfs::remove_all(folder_, ec);
    stdfs::remove(lockOf(folder_), ec);
    stdfs::remove(folder_.parent_path(), ec);  // only when empty
    lock_.reset();
}

}  // namespace pelt::exchange::archive
