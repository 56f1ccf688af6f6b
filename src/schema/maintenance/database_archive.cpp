#include "schema/maintenance/database_archive.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <system_error>

#include "platform/db/table_access.h"
#include "platform/fs/archiver.h"
#include "platform/fs/entry_path.h"
#include "platform/fs/file_access.h"
#include "platform/text/trim.h"
#include "schema/maintenance/database_check.h"
#include "schema/maintenance/folder_exchange.h"
#include "schema/maintenance/held_databases.h"
#include "schema/maintenance/wait_run.h"
#include "schema/repair/backup_archive.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance {
namespace {

namespace stdfs = std::filesystem;

constexpr std::string_view kPackTitle = "Архивирование БД";
constexpr std::string_view kRestoreTitle = "Восстановление БД из архива";
constexpr std::string_view kRestoreAsk = "Восстановление БД";
constexpr std::string_view kCopyTitle = "Создание резервной копии";
constexpr std::string_view kCheckPath = "Операция прервана!\nПроверте путь, имя директории или файла!";
constexpr std::string_view kNoAccess =
    "Нет доступа к базе данных.\nВозможно, что нужная база данных открыта и используется.";

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

ArchiveStep warn(std::string_view title, std::string_view text, ArchiveStep step) {
    shell::messages().show(shell::MessageIcon::Exclamation, title, text);
    return step;
}

ArchiveStep stop(std::string_view title, std::string_view text) {
    shell::messages().show(shell::MessageIcon::Stop, title, text);
    return ArchiveStep::Failed;
}

// The message that ends a restore, shown once the wait window is hidden.
struct RestoreEnd {
    ArchiveStep step;
    shell::MessageIcon icon;
    std::string_view title;
    std::string text;
};

// The copy folder of a restore; a name already taken (two restores in one second) gets a number.
stdfs::path freeCopyFolder(const stdfs::path& named) {
    stdfs::path folder = named;
    for (int n = 2; stdfs::exists(folder); ++n) folder = named.string() + "_" + std::to_string(n);
    return folder;
}

// The full copy of the held folder, compared file by file with what it copied; nullopt when made.
std::optional<RestoreEnd> copyBeforeRestore(const stdfs::path& copyFolder, const HeldDatabases& held) {
    constexpr std::string_view admin = "\nОбратитесь к системному администратору.";
    const auto failed = [&](std::string_view text) {
        return RestoreEnd{ArchiveStep::Failed, shell::MessageIcon::Exclamation, kCopyTitle,
                          std::string(text) + std::string(admin)};
    };
    std::error_code error;
    stdfs::create_directories(copyFolder, error);
    if (error) return failed("Невозможно создать каталог для резервной копии.");
    try {
        const auto copied = held.copyTree(copyFolder);
        if (copied == repair::folderFiles(copyFolder)) return std::nullopt;
    } catch (const std::exception&) {
    }
    return failed("Невозможно создать резервную копию, возможно у Вас нет на это прав.");
}

// The names of the archive's files and of their journals: the restored files must not meet old journals.
HeldDatabases::Skip replacedBy(const std::vector<fs::ArchiveEntry>& entries) {
    std::set<std::string> files;
    for (const auto& entry : entries)
        if (entry.kind == fs::ArchiveEntry::Kind::File) files.insert(entry.name);
    return [files = std::move(files)](const std::string& name) {
        return files.contains(name) || (isJournal(name) && files.contains(journalOwner(name)));
    };
}

// The first database of the archive, unpacked into `folder`, that is damaged or holds values its
// declared types cannot, with what is wrong; nullopt when every one is sound.
std::optional<std::string> damagedDatabase(const stdfs::path& folder, const std::vector<fs::ArchiveEntry>& entries) {
    for (const auto& entry : entries) {
        if (entry.kind != fs::ArchiveEntry::Kind::File) continue;
        const auto relative = fs::safeEntryPath(entry.name);
        if (!relative || relative->extension() != db::kContainerExtension) continue;
        if (const std::string problem = databaseProblem(folder / *relative); !problem.empty())
            return fmt::format("база {} пошкоджена: {}", relative->generic_string(), problem);
    }
    return std::nullopt;
}

// Under the wait window: the folder's databases held, the full copy, then the restored folder built
// beside the old one (the old folder's other files and the archive's files) and swapped in whole.
RestoreEnd restoreHeld(const stdfs::path& copy, const stdfs::path& dataFolder, const std::string& archive,
                       const std::vector<fs::ArchiveEntry>& entries, std::uint64_t unpackMegabytes) {
    const WaitRun wait;
    const stdfs::path folder = plainFolder(dataFolder);
    const stdfs::path fresh = besideFolder(folder);
    try {
        // What a killed restore left beside the folder is unfinished or the folder it replaced.
        removeFolder(fresh);
        HeldDatabases held(folder);
        if (auto failed = copyBeforeRestore(copy, held)) return *failed;
        try {
            held.copyTree(fresh, replacedBy(entries));
            fs::Archiver::extract(archive, fresh, fs::handedInBounds(unpackMegabytes));
            if (auto refused = damagedDatabase(fresh, entries)) {
                std::error_code ignored;
                stdfs::remove_all(fresh, ignored);
                return {ArchiveStep::Failed, shell::MessageIcon::Stop, kRestoreTitle,
                        fmt::format("Архів {} не відновлено: {}.\nБазу не змінено, її копія збережена в {}",
                                    archive, *refused, copy.string())};
            }
            exchangeFolders(folder, fresh);
        } catch (const std::exception& error) {
            std::error_code ignored;
            stdfs::remove_all(fresh, ignored);
            return {ArchiveStep::Failed, shell::MessageIcon::Stop, kRestoreTitle,
                    fmt::format("{}\nБазу не змінено, її копія збережена в {}", error.what(), copy.string())};
        }
        held.release();
    } catch (const DatabaseInUse&) {
        return {ArchiveStep::Failed, shell::MessageIcon::Exclamation, kRestoreTitle, std::string(kNoAccess)};
    } catch (const std::exception& error) {
        return {ArchiveStep::Failed, shell::MessageIcon::Stop, kRestoreTitle, error.what()};
    }
    // The old folder; a removal cut short is finished by the next restore.
    std::error_code ignored;
    stdfs::remove_all(fresh, ignored);
    return {ArchiveStep::Done, shell::MessageIcon::Information, kRestoreTitle,
            "Восстановление БД прошло успушно: " + archive};
}

}  // namespace

std::string restoreCopyName(const shell::LocalTime& time) {
    return repair::backupDayText(time) + "_" + repair::backupTimeText(time);
}

stdfs::path packedArchivePath(std::string_view typed) {
    const std::string path = trimmed(typed);
    return endsWith(lower(path), ".zip") ? stdfs::path(path) : stdfs::path(path + ".zip");
}

bool isBackupArchiveName(std::string_view path) {
    const std::string name = lower(trimmed(path));
    return endsWith(name, ".zip") || endsWith(name, ".zip.001") || endsWith(name, ".rar");
}

ArchiveStep packDatabaseFolder(const stdfs::path& dataFolder, std::string_view typedPath,
                               const std::function<void()>& closeWindows) {
    if (trimmed(typedPath).empty()) return warn(kPackTitle, "Вы не ввели архив", ArchiveStep::NoPath);
    auto& messages = shell::messages();
    if (!messages.ask(kPackTitle, "Для упаковки БД в архив программа должна закрыть все окна. Продолжить?"))
        return ArchiveStep::Declined;
    const stdfs::path archive = packedArchivePath(typedPath);
    if (!archive.has_parent_path() || !stdfs::is_directory(archive.parent_path()))
        return warn(kPackTitle, kCheckPath, ArchiveStep::BadPath);
    if (repair::isInsideFolder(archive, dataFolder))
        return warn(kPackTitle, "Операция прервана!\nАрхів не можна зберігати в папці самої бази.",
                    ArchiveStep::BadPath);
    if (closeWindows) closeWindows();
    if (fs::CheckAccessToFile(dataFolder.string(), fs::kAccessFolder) != 0)
        return warn("Архивация данных", kNoAccess, ArchiveStep::Failed);
    const auto result = repair::writeCheckedArchive(archive, dataFolder);
    if (result.status != repair::BackupResult::Status::Made)
        return stop(kPackTitle, "Архів не створено.\n" + result.error);
    messages.show(shell::MessageIcon::Information, "Архивация БД",
                  "Архивация выполнена: " + result.archive.string());
    return ArchiveStep::Done;
}

ArchiveStep restoreDatabaseFolder(const stdfs::path& programFolder, const stdfs::path& dataFolder,
                                  std::string_view typedPath, const std::function<void()>& closeWindows,
                                  const shell::LocalTime& now, std::uint64_t unpackMegabytes) {
    const std::string path = trimmed(typedPath);
    if (path.empty()) return warn(kRestoreTitle, "Вы не ввели архив", ArchiveStep::NoPath);
    auto& messages = shell::messages();
    if (!messages.ask(kRestoreAsk,
                      "Для восстановления БД из архива программа должна закрыть все окна. Продолжить?"))
        return ArchiveStep::Declined;
    // NAME.zip also names its split set NAME.zip.001, NAME.zip.002, ...
    const bool present = stdfs::is_regular_file(path) ||
                         (endsWith(lower(path), ".zip") && stdfs::is_regular_file(path + ".001"));
    if (!present) return warn(kRestoreTitle, kCheckPath, ArchiveStep::BadPath);
    if (!isBackupArchiveName(path))
        return warn(kRestoreAsk, "Данный файл не является резервной копией.", ArchiveStep::BadPath);
    if (stdfs::exists(shell::reportDatabaseOf(dataFolder)) &&
        !messages.ask(kRestoreAsk, "База данных существует!\nПерезаписать ее?"))
        return ArchiveStep::Declined;
    if (closeWindows) closeWindows();
    if (fs::CheckAccessToFile(dataFolder.string(), fs::kAccessFolder) != 0)
        return warn(kRestoreTitle, kNoAccess, ArchiveStep::Failed);
    std::vector<fs::ArchiveEntry> entries;
    try {
        entries = fs::Archiver::list(path);
    } catch (const std::exception& error) {
        return stop(kRestoreTitle,
                    fmt::format("Архів {} не читається, базу не змінено.\n{}", path, error.what()));
    }
    const auto end = restoreHeld(freeCopyFolder(programFolder / kRestoreCopyFolder / restoreCopyName(now)),
                                 dataFolder, path, entries, unpackMegabytes);
    messages.show(end.icon, end.title, end.text);
    return end.step;
}

}  // namespace pelt::schema::maintenance
