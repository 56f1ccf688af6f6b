#pragma once
// The record of a head take while it runs: written before the first subordinate changes and locked by
// the running program, removed once every family is summed. A take killed or stopped on the way leaves
// it, and the next start names the take that is to be run again.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/fs/lock_file.h"

namespace pelt::exchange::head {

// Where the installation of `programFolder` records its head takes.
std::filesystem::path headTakeRecordOf(const std::filesystem::path& programFolder);

class TakeRecord {
public:
    // Writes `what` (the take's folder and date) into `file`, locked; no record for an empty path.
    // TransferError when it cannot be written.
    TakeRecord(const std::filesystem::path& file, const std::string& what);
    // The lock goes with the object; the record stays unless done() was called.
    TakeRecord(const TakeRecord&) = delete;
    TakeRecord& operator=(const TakeRecord&) = delete;

    void done();

private:
    std::filesystem::path file_;
    std::optional<fs::FileLock> lock_;
};

// What the user is told of a take that no running program holds and that did not end; nullopt when none.
std::optional<std::string> interruptedHeadTake(const std::filesystem::path& file);

}  // namespace pelt::exchange::head
