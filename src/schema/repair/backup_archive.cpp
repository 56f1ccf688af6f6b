/*
 * Turns a database folder into a dated archive and reports the outcome as a BackupResult.
 * makeBackup calls writeBackup, which picks the path and creates the day folder, then hands over
 * to writeCheckedArchive; that one writes the archive and compares two name-to-size maps, one from
 * the archive and one from the disk. The caller passes the time in, so several backups of one run
 * can share a stamp and differ by suffix.
 */
#include "schema/repair/backup_archive.h"

#include <fmt/format.h>
#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/fs/archiver.h"
#include "platform/fs/file_access.h"
#include "shell/core/messages.h"

namespace pelt::schema::repair {
namespace {

namespace stdfs = std::filesystem;

// Directory entries are left out because folderFiles lists regular files only; otherwise the two
// maps could never match.
SizeByName archivedFiles(const stdfs::path& archive) {
    SizeByName files;
    for (const auto& entry : fs::Archiver::list(archive))
        if (entry.kind == fs::ArchiveEntry::Kind::File) files[entry.name] = entry.size;
    return files;
}

}  // namespace

bool isInsideFolder(const stdfs::path& path, const stdfs::path& folder) {
    // The comparison goes by path component: for folder /a/b, /a/b/c gives "c" and is inside,
    // while /a/bc gives "../bc" and is not. The folder itself gives "." and counts as inside.
    const auto relative = stdfs::weakly_canonical(path).lexically_relative(stdfs::weakly_canonical(folder));
    return !relative.empty() && *relative.begin() != "..";
}

SizeByName folderFiles(const stdfs::path& folder) {
    SizeByName files;
    for (const auto& entry : stdfs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[stdfs::relative(entry.path(), folder).generic_string()] = entry.file_size();
    return files;
}

shell::LocalTime localNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 11 become 2024 and 12.
    return {.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}

std::string backupDayText(const shell::LocalTime& time) {
    return fmt::format("{:02}_{:02}_{:04}", time.date.day, time.date.month, time.date.year);
}

std::string backupTimeText(const shell::LocalTime& time) {
    return fmt::format("{:02}_{:02}_{:02}", time.hour, time.minute, time.second);
}

BackupResult writeCheckedArchive(const stdfs::path& zipPath, const stdfs::path& folder) {
    BackupResult result{.status = BackupResult::Status::Failed, .archive = zipPath, .error = {}};
    try {
        const auto written = fs::Archiver::create(zipPath, folder, {.volumeSize = fs::kTransferVolumeSize});
        if (!written.empty()) result.archive = written.front();
        // A missing, extra or differently sized file fails the check; contents of equal size are
        // not compared. The folder is listed after writing, so a file that grows meanwhile also
        // fails it.
        if (archivedFiles(result.archive) != folderFiles(folder)) {
            result.error = "архів " + result.archive.string() + " не містить усіх файлів бази";
            return result;
        }
    } catch (const std::exception& error) {
        result.error = error.what();
        return result;
    }
    result.status = BackupResult::Status::Made;
    return result;
}

BackupResult writeBackup(const stdfs::path& programFolder, const stdfs::path& folder,
                         const shell::LocalTime& time, std::string_view suffix) {
    const stdfs::path dayFolder = programFolder / kBackupFolder / backupDayText(time);
    const stdfs::path zipPath = dayFolder / (backupTimeText(time) + std::string(suffix) + ".zip");
    // Checked before any directory is created, so a skipped backup leaves no empty day folder. The
    // empty result carries the default status, Skipped.
    if (fs::CheckAccessToFile(folder.string(), fs::kAccessFolder) != 0) return {};
    std::error_code error;
    // With the error code a failure becomes a Failed result instead of an exception; a day folder
    // that already exists is no error.
    stdfs::create_directories(dayFolder, error);
    if (error)
        return {.status = BackupResult::Status::Failed,
                .archive = zipPath,
                .error = "неможливо створити каталог " + dayFolder.string()};
    return writeCheckedArchive(zipPath, folder);
}

BackupResult makeBackup(const stdfs::path& programFolder, const stdfs::path& folder,
                        const shell::LocalTime& time, std::string_view suffix) {
    // Skipped and Failed come back without a message, so the caller has to look at the status.
    auto result = writeBackup(programFolder, folder, time, suffix);
    if (result.status == BackupResult::Status::Made)
        shell::messages().show(shell::MessageIcon::Information, "Увага",
                               "Архів бази " + result.archive.string());
    return result;
}

}  // namespace pelt::schema::repair
