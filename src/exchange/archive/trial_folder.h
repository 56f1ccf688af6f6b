#pragma once
// The folder one receive unpacks its archive into, its own from the unpack to the end of the update: two
// users receiving at once each have theirs. A folder of an earlier receive that no program holds any
// more is removed when the next receive begins.
#include <filesystem>
#include <optional>

#include "platform/fs/lock_file.h"

namespace pelt::exchange::archive {

class TrialFolder {
public:
    // A new empty folder inside `trials`, locked; the unheld folders of earlier receives there go first.
    // ArchiveRefusal when it cannot be made.
    explicit TrialFolder(const std::filesystem::path& trials);
    // The lock goes with the object; the folder stays for its check reports to be read.
    TrialFolder(const TrialFolder&) = delete;
    TrialFolder& operator=(const TrialFolder&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // Removes the folder with its lock, and the folder of the trials when no other is left in it.
    void discard();

private:
    std::filesystem::path folder_;
    std::optional<fs::FileLock> lock_;
};

}  // namespace pelt::exchange::archive
