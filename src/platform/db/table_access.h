#pragma once
// Who may use a table now: the table catalogue of a container file and the in-process registry of
// tables that one window holds for itself.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pelt::db {

// Container file extension; a folder's report database is "kazna.db", its system database "data_sys.db".
inline constexpr std::string_view kContainerExtension = ".db";

// True when the container file exists, is a database and holds a table of that name (case-insensitive).
bool containerHasTable(const std::filesystem::path& container, std::string_view table);

struct TableLocation {
    std::filesystem::path container;
    std::string table;
};

// A path written the old way, folder + table + ".dbf" (the extension optional), names a table of a
// container in that folder. Gives the container that holds it, or nullopt.
std::optional<TableLocation> locateTable(const std::filesystem::path& tablePath);

// Tables held exclusively by an operation of this process, keyed by container and table name.
class ExclusiveRegistry {
public:
    static ExclusiveRegistry& instance();

    // Takes the table for `holder`; false (and nothing changes) when someone else holds it.
    bool acquire(const std::filesystem::path& container, std::string_view table, std::string_view holder);
    void release(const std::filesystem::path& container, std::string_view table);
    // The holder's name, or nullopt when the table is free.
    std::optional<std::string> holder(const std::filesystem::path& container, std::string_view table) const;

private:
    static std::string key(const std::filesystem::path& container, std::string_view table);
    std::map<std::string, std::string> held_;
};

// RAII hold of one table; `ok()` is false when another holder had it.
class ExclusiveHold {
public:
    ExclusiveHold(std::filesystem::path container, std::string table, std::string_view holder);
    ~ExclusiveHold();
    ExclusiveHold(const ExclusiveHold&) = delete;
    ExclusiveHold& operator=(const ExclusiveHold&) = delete;
    bool ok() const { return ok_; }

private:
    std::filesystem::path container_;
    std::string table_;
    bool ok_;
};

}  // namespace pelt::db
