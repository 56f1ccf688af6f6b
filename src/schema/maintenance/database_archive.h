#pragma once
// The archive window's two commands: the current organisation's folder packed into an archive of the
// user's choice, and restored from one after a full copy of the folder into PROJ_PATH/db_arestored.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/fs/archiver.h"
#include "shell/core/local_time.h"

namespace pelt::schema::maintenance {

inline constexpr const char* kRestoreCopyFolder = "db_arestored";

enum class ArchiveStep {
    Done,
    Declined,  // a question was answered No
    NoPath,    // the box is empty
    BadPath,   // the folder or the file is missing, or the file is no archive
    Failed,    // the message says why; the database folder is unchanged
};

// "21_12_2024_14_05_33": the name of the copy folder made before a restore.
std::string restoreCopyName(const shell::LocalTime& time);
// The archive file written for the typed path: ".zip" appended unless it ends so.
std::filesystem::path packedArchivePath(std::string_view typed);
// True for a path whose name ends in .zip, .zip.001 or .rar (any letter case).
bool isBackupArchiveName(std::string_view path);

// Packing: the questions, the checks, `closeWindows`, then the checked archive of `dataFolder`.
ArchiveStep packDatabaseFolder(const std::filesystem::path& dataFolder, std::string_view typedPath,
                               const std::function<void()>& closeWindows);
// Restoring into `dataFolder`: the questions and checks, `closeWindows`, then under the wait window every
// database of the folder held exclusively (a hot journal rolls back; one in use refuses the restore), the
// checked full copy into `programFolder`/db_arestored/NAME, and the restored folder built beside the
// old one from its other files and the archive's (no journal of a replaced file among them) and swapped
// in whole: a restore killed at any moment leaves the old folder or the restored one. Entries leading
// outside the folder refuse the archive, and so do the bounds of fs::handedInBounds(`unpackMegabytes`).
ArchiveStep restoreDatabaseFolder(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& dataFolder, std::string_view typedPath,
                                  const std::function<void()>& closeWindows, const shell::LocalTime& now,
                                  std::uint64_t unpackMegabytes = fs::kUnpackMegabytes);

}  // namespace pelt::schema::maintenance
