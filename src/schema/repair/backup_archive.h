#pragma once
// Checked archives of database folders: the backups in PROJ_PATH/db_deleted made before a repair or a
// year closing drops anything, and the archives the archive window writes.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "shell/core/local_time.h"

namespace pelt::schema::repair {

inline constexpr const char* kBackupFolder = "db_deleted";

// The local date and time of now.
shell::LocalTime localNow();
// "21_12_2024" and "14_05_33": the day folder and the file name of a backup.
std::string backupDayText(const shell::LocalTime& time);
std::string backupTimeText(const shell::LocalTime& time);

// True when `path` lies below `folder` (both made absolute, links resolved as far as they exist).
bool isInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

// The regular files below `folder` by their "/"-separated names relative to it, with their sizes.
using SizeByName = std::map<std::string, std::uint64_t>;
SizeByName folderFiles(const std::filesystem::path& folder);

struct BackupResult {
    enum class Status {
        Skipped,  // the folder is not accessible: nothing was written
        Made,     // written and read back whole
        Failed,   // writing or reading back failed; `error` says why
    };
    Status status = Status::Skipped;
    std::filesystem::path archive;  // the first file of the archive
    std::string error;
};

// Writes `zipPath` (NAME.zip, volumes of 1300 KB) from the whole `folder`, then reads it back through the
// archiver and compares the stored file names and sizes with the folder's files.
BackupResult writeCheckedArchive(const std::filesystem::path& zipPath, const std::filesystem::path& folder);

// The backup of `folder` in `programFolder`/db_deleted/D/T`suffix`.zip.
BackupResult writeBackup(const std::filesystem::path& programFolder, const std::filesystem::path& folder,
                         const shell::LocalTime& time, std::string_view suffix = {});
// writeBackup, then "Архів бази " with the archive's name when it was made.
BackupResult makeBackup(const std::filesystem::path& programFolder, const std::filesystem::path& folder,
                        const shell::LocalTime& time, std::string_view suffix = {});

}  // namespace pelt::schema::repair
