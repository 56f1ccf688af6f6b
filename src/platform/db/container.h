#pragma once
// A database container: one SQLite file in rollback-journal mode, with the machine-order collation
// registered, opened in SQLite's defensive mode without trust in the functions its schema calls and with
// triggers switched off (the program declares none). Other
// containers can be attached so that one transaction writes them all at once.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace pelt::db {

enum class OpenMode {
    ReadWrite,  // the file must exist
    ReadOnly,   // the file must exist; every write fails
    // Read-only, for one pass over another organisation's file: nothing is read at opening (the first
    // statement reads the schema and fails on a file that is no database), and the structure of its
    // tables is taken as the layer makes it, read from the file only when a statement fails.
    ReadSource,
    Create,        // the file must not exist yet
    OpenOrCreate,  // read-write, created when missing
};

// Name of the main file of a connection in SQL; attached files use their alias.
inline constexpr std::string_view kMainSchema = "main";

// One connection, used from one thread at a time.
class Container {
public:
    explicit Container(const std::filesystem::path& file, OpenMode mode = OpenMode::ReadWrite);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool readOnly(std::string_view schema = kMainSchema) const;
    // Opened as ReadSource.
    bool readsSource() const { return source_; }

    // Attaches another container under `alias` (letters, digits, "_"); not inside a transaction.
    // SQLite allows ten attached files.
    void attach(const std::filesystem::path& file, std::string_view alias,
                OpenMode mode = OpenMode::ReadWrite);
    void detach(std::string_view alias);
    // Lets the page cache of the file `schema` names hold up to `kib` KiB (2,000 unless set), for a
    // write that touches more pages than that before it commits.
    void setPageCache(std::string_view schema, int kib);

    // Table names are compared case-insensitively.
    bool hasTable(std::string_view table, std::string_view schema = kMainSchema) const;
    // The callers' tables in the order they were created.
    std::vector<std::string> tables(std::string_view schema = kMainSchema) const;
    // Removes the table with its rows, tags and stored descriptions.
    void dropTable(std::string_view table, std::string_view schema = kMainSchema);
    // Drops every trigger and every view whose name (any case) is not in `keptViews`, in one transaction;
    // gives "trigger NAME" / "view NAME" for each one dropped.
    std::vector<std::string> dropStoredCode(const std::vector<std::string>& keptViews = {},
                                            std::string_view schema = kMainSchema);
    // Removes the rows marked for deletion from every table of the file, then compacts the file.
    // Not inside a transaction.
    void pack(std::string_view schema = kMainSchema);

    bool inTransaction() const { return depth_ > 0; }
    // The connection, for the table layer's own classes.
    sqlite3* handle() const { return db_; }

private:
    friend class Transaction;

    void requireNoTransaction(std::string_view doing) const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    int depth_ = 0;
    bool source_ = false;
};

}  // namespace pelt::db
