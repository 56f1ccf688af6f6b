#pragma once
// Writes to many tables gathered into one transaction per database file: while a session is open, every
// table opened for writing shares the session's connection to its file, and the files are committed when
// the session commits, so that a kill leaves each of them wholly as it was or wholly written. A session
// left without a commit rolls back what it wrote.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/table_access.h"
#include "platform/db/transaction.h"

namespace pelt::schema::imports {

class WriteSession {
public:
    // A session opened while another is open joins it: the outer one commits or rolls back.
    WriteSession();
    ~WriteSession();
    WriteSession(const WriteSession&) = delete;
    WriteSession& operator=(const WriteSession&) = delete;

    // The open session, or nullptr.
    static WriteSession* current();

    // Commits every file in the order the session first took it, and lets the connections go.
    void commit();

    // The session's connection to the container `file`, its transaction begun when it is first taken.
    db::Container& connection(const std::filesystem::path& file, db::OpenMode mode = db::OpenMode::ReadWrite);
    // The session's connection to `file` when the session has taken it already, else nullptr.
    db::Container* taken(const std::filesystem::path& file);
    // A read-only connection to a file the session does not write (a template), kept for the session.
    db::Container& reader(const std::filesystem::path& file);
    // The container of the session that holds the table named the old way (folder + table + ".dbf"), as
    // the session's own connections see it (tables it created itself included).
    std::optional<db::TableLocation> locate(const std::filesystem::path& tablePath);

private:
    struct File {
        std::string key;
        std::string folderKey;
        std::filesystem::path path;
        std::unique_ptr<db::Container> container;
        std::unique_ptr<db::Transaction> transaction;  // none for a file the session only reads
    };

    WriteSession& owner() { return outer_ ? *outer_ : *this; }
    static File* find(std::vector<File>& files, const std::filesystem::path& file);
    static File entry(const std::filesystem::path& file, db::OpenMode mode);

    WriteSession* outer_ = nullptr;
    std::vector<File> files_;
    std::vector<File> readers_;
};

// A connection to a container file: the open session's when a session is open, otherwise one of the
// caller's own.
class SessionContainer {
public:
    SessionContainer(const std::filesystem::path& file, db::OpenMode mode);

    db::Container& operator*() const { return *use_; }
    db::Container* operator->() const { return use_; }
    // True when the connection is the session's.
    bool shared() const { return !own_; }

private:
    std::unique_ptr<db::Container> own_;
    db::Container* use_ = nullptr;
};

// The container that holds a table named the old way: the open session's view first, then the files.
std::optional<db::TableLocation> locateTableFile(const std::filesystem::path& tablePath);

}  // namespace pelt::schema::imports
