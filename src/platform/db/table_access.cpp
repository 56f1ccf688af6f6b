/*
 * Answers two questions about a table: which container file holds it, and whether an operation in
 * this process has taken it. A path is resolved by opening the folder's containers read-only, one
 * by one, and asking SQLite's catalogue. Holds live only in memory, in one static map that
 * ExclusiveHold fills on construction and clears on destruction.
 */
#include "platform/db/table_access.h"

#include <sqlite3.h>
#include <algorithm>
#include <vector>

namespace pelt::db {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

bool containerHasTable(const std::filesystem::path& container, std::string_view table) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(container, ec)) return false;
    sqlite3* db = nullptr;
    const std::string uri = container.string();
    bool found = false;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        // A file that is no database usually opens without error and fails here, at the first
        // read, so it counts as not having the table.
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND lower(name)=lower(?1)",
                               -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
            found = sqlite3_step(st) == SQLITE_ROW;
        }
        sqlite3_finalize(st);
    }
    // Needed after a failed open too, since SQLite normally hands out a handle even then.
    sqlite3_close(db);
    return found;
}

std::optional<TableLocation> locateTable(const std::filesystem::path& tablePath) {
    std::filesystem::path p = tablePath;
    // "data/Orders.DBF" gives table "Orders" in folder "data"; any other extension stays part of
    // the table name.
    if (lower(p.extension().string()) == ".dbf") p.replace_extension();
    const std::string table = p.filename().string();
    const std::filesystem::path folder = p.parent_path().empty() ? "." : p.parent_path();
    std::error_code ec;
    if (table.empty() || !std::filesystem::is_directory(folder, ec)) return std::nullopt;
    std::vector<std::filesystem::path> containers;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && lower(entry.path().extension().string()) == kContainerExtension)
            containers.push_back(entry.path());
    // Directory order is unspecified; sorting makes the same container win each time when two hold
    // the table.
    std::sort(containers.begin(), containers.end());
    for (const auto& c : containers)
        if (containerHasTable(c, table)) return TableLocation{c, table};
    return std::nullopt;
}

ExclusiveRegistry& ExclusiveRegistry::instance() {
    static ExclusiveRegistry registry;
    return registry;
}

// Different spellings of one path must give one key, so the path is made canonical, or used as
// given if that fails.
std::string ExclusiveRegistry::key(const std::filesystem::path& container, std::string_view table) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(container, ec);
    return (ec ? container : canonical).string() + "\n" + lower(table);
}

bool ExclusiveRegistry::acquire(const std::filesystem::path& container, std::string_view table,
                                std::string_view holder) {
    // try_emplace leaves an existing entry alone, so a second acquire fails even for the same
    // holder.
    return held_.try_emplace(key(container, table), holder).second;
}

void ExclusiveRegistry::release(const std::filesystem::path& container, std::string_view table) {
    held_.erase(key(container, table));
}

std::optional<std::string> ExclusiveRegistry::holder(const std::filesystem::path& container,
                                                     std::string_view table) const {
    auto it = held_.find(key(container, table));
    if (it == held_.end()) return std::nullopt;
    return it->second;
}

// ok_ is declared last, so acquire sees the members already moved into place.
ExclusiveHold::ExclusiveHold(std::filesystem::path container, std::string table, std::string_view holder)
    : container_(std::move(container)),
      table_(std::move(table)),
      ok_(ExclusiveRegistry::instance().acquire(container_, table_, holder)) {}

ExclusiveHold::~ExclusiveHold() {
    // Without the check, a failed hold would free the table under its real holder.
    if (ok_) ExclusiveRegistry::instance().release(container_, table_);
}

}  // namespace pelt::db
