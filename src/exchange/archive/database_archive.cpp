/*
 * Makes, finds and unpacks the archive that carries the databases. Sending goes through a staging
 * folder, so the old archive is touched only after the new one is written and checked. For
 * receiving, receivedArchive picks one archive by name and extractInto unpacks it within the
 * bounds it is given. Failures in writing, moving and unpacking come out as ArchiveRefusal.
 */
#include "exchange/archive/database_archive.h"

#include <fmt/format.h>

#include "exchange/archive/graft.h"
#include "platform/fs/archive_volumes.h"
#include "platform/fs/archiver.h"
#include "platform/text/trim.h"
#include "schema/repair/backup_archive.h"
#include "shell/core/data_folders.h"

namespace pelt::exchange::archive {

namespace stdfs = std::filesystem;

namespace {
constexpr const char* kStaging = ".db_zip_part";
}

stdfs::path archiveFolderOf(std::string_view pathText) {
    std::string text(text::trimBlanks(pathText));
    for (char& c : text)
        if (c == '\\') c = '/';
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

stdfs::path writeDatabaseArchive(const stdfs::path& archiveFolder, const stdfs::path& source) {
    // Lies inside the archive folder because a rename works within one file system; the finished
    // volumes then move without being copied.
    const stdfs::path staging = archiveFolder / kStaging;
    std::error_code ignored;
    stdfs::remove_all(staging, ignored);
    stdfs::create_directories(staging, ignored);
    const auto written = schema::repair::writeCheckedArchive(staging / kArchiveName, source);
    if (written.status != schema::repair::BackupResult::Status::Made) {
        stdfs::remove_all(staging, ignored);
        throw ArchiveRefusal(fmt::format("Архів не записано: {}", written.error));
    }
    const stdfs::path target = archiveFolder / kArchiveName;
    try {
        // Clears the volumes of the old archive first; an old set of three under a new set of two
        // would otherwise leave its third behind.
        for (const auto& old : fs::filesOfArchiveName(target)) stdfs::remove(old);
        for (const auto& volume : fs::filesOfArchiveName(staging / kArchiveName))
            stdfs::rename(volume, archiveFolder / volume.filename());
    } catch (const stdfs::filesystem_error& error) {
        throw ArchiveRefusal(fmt::format("Архів не перенесено на місце: {}", error.what()));
    }
    stdfs::remove_all(staging, ignored);
    return archiveFolder / written.archive.filename();
}

std::optional<stdfs::path> receivedArchive(const stdfs::path& archiveFolder) {
    // The order is the priority: with db.zip.001 and db.zip both present, the volume set is taken.
    for (const char* name : {"db.zip.001", "db.zip", "db.rar"})
        if (stdfs::is_regular_file(archiveFolder / name)) return archiveFolder / name;
    return std::nullopt;
}

bool isOrganisationFile(const stdfs::path& relative) {
    // Only the last folder and the file name count, so the same pair passes at whatever depth it
    // lies.
    const auto folder = relative.parent_path().filename().string();
    const auto name = relative.filename().string();
    return (folder == shell::kReportFolder && name == shell::kReportDatabase) ||
           (folder == shell::kSystemFolder && name == shell::kSystemDatabase) ||
           (folder == shell::kBranchFolder && name == shell::kBranchDatabase);
}

fs::ExtractBounds receiveBounds(std::uint64_t unpackMegabytes) {
    return fs::handedInBounds(unpackMegabytes, isOrganisationFile);
}

void extractInto(const stdfs::path& archive, const stdfs::path& folder, const fs::ExtractBounds& bounds) {
    std::error_code ignored;
    // The whole folder is removed first, so nothing of an earlier archive mixes in; pass a folder
    // that holds nothing else of use.
    stdfs::remove_all(folder, ignored);
    // The bound error is caught ahead of the general one, whose message speaks of possible damage
    // to the archive.
    try {
        fs::Archiver::extract(archive, folder, bounds);
    } catch (const fs::ArchiveBeyondBound& error) {
        stdfs::remove_all(folder, ignored);
        throw ArchiveRefusal(fmt::format("Невозможно принять архив! {}", error.what()));
    } catch (const std::exception& error) {
        stdfs::remove_all(folder, ignored);
        throw ArchiveRefusal(
            fmt::format("Невозможно принять архив! Возможно он поврежден! ({})", error.what()));
    }
}

}  // namespace pelt::exchange::archive
