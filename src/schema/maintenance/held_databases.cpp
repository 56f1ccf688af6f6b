#include "schema/maintenance/held_databases.h"

#include <sqlite3.h>

#include <map>
#include <system_error>

#include <fmt/format.h>

#include "platform/db/table_access.h"
#include "platform/text/case_fold.h"

namespace pelt::schema::maintenance {

namespace stdfs = std::filesystem;

namespace {

constexpr std::string_view kJournalTail = "-journal";
// How long another connection's short transaction is waited for.
constexpr int kLockWaitMs = 250;

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool busy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

std::string relativeName(const stdfs::path& file, const stdfs::path& folder) {
    return file.lexically_relative(folder).generic_string();
}

}  // namespace

bool isJournal(const stdfs::path& file) { return endsWith(file.filename().string(), kJournalTail); }

std::string journalOwner(const std::string& journalName) {
    return journalName.substr(0, journalName.size() - kJournalTail.size());
}

struct HeldDatabases::Held {
    std::string name;
    sqlite3* db = nullptr;
    ~Held() { sqlite3_close_v2(db); }
};

HeldDatabases::HeldDatabases(const stdfs::path& folder) : folder_(folder) {
    for (const auto& entry : stdfs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() ||
            !text::equalsIgnoreCase(entry.path().extension().string(), db::kContainerExtension))
            continue;
        auto held = std::make_unique<Held>();
        held->name = relativeName(entry.path(), folder);
        if (sqlite3_open_v2(entry.path().c_str(), &held->db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            continue;
        sqlite3_extended_result_codes(held->db, 1);
        sqlite3_busy_timeout(held->db, kLockWaitMs);
        // The first read plays back a hot journal; a file that is no database stays a plain file.
        int rc = sqlite3_exec(held->db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            // In exclusive locking mode the lock that BEGIN EXCLUSIVE takes stays after COMMIT.
            rc = sqlite3_exec(held->db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr,
                              nullptr, nullptr);
        }
        if (busy(rc)) throw DatabaseInUse("База даних " + entry.path().string() + " використовується");
        if (rc == SQLITE_OK) held_.push_back(std::move(held));
    }
}

HeldDatabases::~HeldDatabases() = default;

void HeldDatabases::release() { held_.clear(); }

repair::SizeByName HeldDatabases::copyTree(const stdfs::path& target, const Skip& skip) const {
    std::map<std::string, sqlite3*> databases;
    for (const auto& held : held_) databases[held->name] = held->db;
    // Throws for `file`: DiskFull when `full`.
    const auto fail = [&](const stdfs::path& file, bool full) {
        const std::string text = "Не вдалося скопіювати " + file.string() + " до " + target.string();
        if (full) throw DiskFull(text + ": на диску немає місця");
        throw MaintenanceError(text);
    };
    repair::SizeByName copied;
    stdfs::create_directories(target);
    for (const auto& entry : stdfs::recursive_directory_iterator(folder_)) {
        const std::string name = relativeName(entry.path(), folder_);
        if (skip && skip(name)) continue;
        const stdfs::path to = target / entry.path().lexically_relative(folder_);
        std::error_code ec;
        if (entry.is_directory()) {
            stdfs::create_directories(to, ec);
            if (ec) fail(entry.path(), ec == std::errc::no_space_on_device);
            continue;
        }
        if (!entry.is_regular_file() || (isJournal(entry.path()) && databases.contains(journalOwner(name))))
            continue;
        if (const auto held = databases.find(name); held != databases.end()) {
            sqlite3* copy = nullptr;
            bool ok = sqlite3_open_v2(to.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                      nullptr) == SQLITE_OK;
            int rc = SQLITE_OK;
            if (ok) {
                sqlite3_backup* backup = sqlite3_backup_init(copy, "main", held->second, "main");
                rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
                ok = rc == SQLITE_DONE;
                ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
            }
            sqlite3_close_v2(copy);
            if (!ok) fail(entry.path(), (rc & 0xff) == SQLITE_FULL);
        } else if (!stdfs::copy_file(entry.path(), to, stdfs::copy_options::overwrite_existing, ec) || ec) {
            fail(entry.path(), ec == std::errc::no_space_on_device);
        }
        copied[name] = entry.file_size();
    }
    return copied;
}

}  // namespace pelt::schema::maintenance
