#pragma once
// The database files of a folder tree held exclusively through SQLite for the length of an operation
// that replaces them: opening one rolls back a hot journal left by a killed writer, and no other
// connection reads or writes it until the hold ends.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "schema/maintenance/maintenance_error.h"
#include "schema/repair/backup_archive.h"

namespace pelt::schema::maintenance {

// Another connection uses the database; the text names the file.
class DatabaseInUse : public MaintenanceError {
public:
    using MaintenanceError::MaintenanceError;
};

// A copy stopped because the disk is full; the text names the file.
class DiskFull : public MaintenanceError {
public:
    using MaintenanceError::MaintenanceError;
};

// True for the rollback journal of a database file ("kazna.db-journal").
bool isJournal(const std::filesystem::path& file);
// "my/kazna.db" for "my/kazna.db-journal".
std::string journalOwner(const std::string& journalName);

class HeldDatabases {
public:
    // Holds every ".db" file below `folder`; one that is no database is treated as a plain file.
    // Throws DatabaseInUse when a lock cannot be had.
    explicit HeldDatabases(const std::filesystem::path& folder);
    ~HeldDatabases();
    HeldDatabases(const HeldDatabases&) = delete;
    HeldDatabases& operator=(const HeldDatabases&) = delete;

    // Releases every database.
    void release();

    // "/"-separated names relative to the folder that `copyTree` leaves out.
    using Skip = std::function<bool(const std::string& name)>;

    // Copies the folder's files into `target` (made when missing) and returns the names and sizes it
    // copied: the held databases page by page through their own connections (opening the files beside
    // them would drop the locks), the journals of held databases not at all, every other file as it is.
    // DiskFull when the target's disk has no room, MaintenanceError for another failure.
    repair::SizeByName copyTree(const std::filesystem::path& target, const Skip& skip = {}) const;

private:
    struct Held;
    std::filesystem::path folder_;
    std::vector<std::unique_ptr<Held>> held_;
};

}  // namespace pelt::schema::maintenance
