#pragma once
// The marks of a subordinate's update, delete or new folder while it runs: a file in the program folder
// that the running program holds locked. A program killed on the way leaves it unlocked, and the next
// receive or start-up finishes the operation or undoes it, so that the folder and the tree rows are
// wholly as before or wholly as after.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/lock_file.h"

namespace pelt::exchange::archive {

enum class ReceiveStep { Update, Delete, Take };

struct PendingReceive {
    ReceiveStep step = ReceiveStep::Update;
    std::filesystem::path systemDb;  // the installation's data_sys.db: its markers are its own
    std::filesystem::path folder;    // the organisation's folder
    std::filesystem::path beside;    // the folder built, or the one on its way out
    std::string key;                 // update, delete: the organisation replaced or removed
    std::string parent;              // take: the parent of the new organisation
    std::string name;                // take: its folder name
};

// The file an update puts into the received folder before it swaps it in; gone once the rows commit.
inline constexpr const char* kReceivedMark = "pelt-received";

class ReceiveMarker {
public:
    // Written whole and locked; ArchiveRefusal when it cannot be.
    ReceiveMarker(const std::filesystem::path& programFolder, const PendingReceive& pending);
    // The lock goes with the object; the file stays for the next run unless done() was called.
    ReceiveMarker(const ReceiveMarker&) = delete;
    ReceiveMarker& operator=(const ReceiveMarker&) = delete;

    void done();

private:
    std::filesystem::path file_;
    std::optional<fs::FileLock> lock_;
};

// Finishes or undoes every marked operation of the installation of `systemDb` that no running program
// holds: an update whose rows committed keeps the received folder, otherwise the old one is swapped back;
// a delete whose rows are gone loses its folder; a new organisation whose rows committed gets its folder
// renamed in, otherwise the folder built beside goes. What goes is kept in db_updated of the program
// folder. Markers of other installations stay untouched, and so does a marker naming a folder outside the
// installation's data folder, or one of an organisation still in the tree, which is not finished. The
// databases of the folders are held while they change; ArchiveRefusal when another user has one open
// (the marker stays for the next run). An update cut short after its swap whose received folder users
// saved into since is not undone: the folder stays with what was saved, the one it replaced is kept, and
// what the user is to be told of it is given.
// Why `folder` (an organisation's data folder) may not be opened: a marked operation of the installation
// of `systemDb` that no running program holds names it or a folder it lies in. nullopt otherwise.
std::optional<std::string> unfinishedReceiveOf(const std::filesystem::path& systemDb,
                                               const std::filesystem::path& programFolder,
                                               const std::filesystem::path& folder);

std::vector<std::string> finishInterruptedReceives(const std::filesystem::path& systemDb,
                                                   const std::filesystem::path& programFolder);

}  // namespace pelt::exchange::archive
