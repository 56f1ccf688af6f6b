#include "schema/imports/restoration.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

#include "schema/imports/restoration_build.h"
#include "schema/maintenance/folder_exchange.h"
#include "schema/maintenance/held_databases.h"
#include "schema/maintenance/maintenance_error.h"
#include "schema/maintenance/wait_run.h"
#include "schema/repair/backup_archive.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema::imports {

namespace stdfs = std::filesystem;
using maintenance::MaintenanceError;

namespace {

// Marks of a restoration's progress, written so that the next run finishes or undoes a killed one.
// In the copy: it is a checked full copy of the data folder.
constexpr const char* kCopyMark = "pelt-restoration-copy";
// In the copy: the data folder was restored from it.
constexpr const char* kDoneMark = "pelt-restoration-done";
// In the restored data folder until the copy is marked done.
constexpr const char* kBuiltMark = "pelt-restoration-built";

void mark(const stdfs::path& file) {
    if (!std::ofstream(file).good())
        throw MaintenanceError(fmt::format("не вдалося записати {}", file.string()));
}

void unmark(const stdfs::path& file) {
    std::error_code ec;
    stdfs::remove(file, ec);
    if (ec) throw MaintenanceError(fmt::format("не вдалося видалити {}", file.string()));
}

// The end of a run, also of one killed earlier: a restored folder in place gets its copy marked done,
// then the old folder beside it and an unfinished copy go.
void finishRun(const stdfs::path& current, const stdfs::path& copy) {
    if (stdfs::exists(current / kBuiltMark)) {
        if (stdfs::exists(copy)) mark(copy / kDoneMark);
        unmark(current / kBuiltMark);
    }
    maintenance::removeFolder(maintenance::besideFolder(current));
    maintenance::removeFolder(maintenance::besideFolder(copy));
}

// A copy may be replaced once the folder was restored from it, or when the folder it copies is still
// untouched; a copy without marks may hold the only full data.
bool replaceable(const stdfs::path& copy) {
    return !stdfs::exists(copy) || stdfs::exists(copy / kDoneMark) || stdfs::exists(copy / kCopyMark);
}

// The copy replaced in one step by a checked full copy of the held folder.
void takeCopy(const maintenance::HeldDatabases& held, const stdfs::path& copy) {
    const auto staged = maintenance::besideFolder(copy);
    const auto copied = held.copyTree(staged);
    if (copied != repair::folderFiles(staged))
        throw MaintenanceError(fmt::format("копія бази в {} неповна", staged.string()));
    mark(staged / kCopyMark);
    if (!stdfs::exists(copy)) {
        stdfs::rename(staged, copy);
        return;
    }
    maintenance::exchangeFolders(copy, staged);
    maintenance::removeFolder(staged);
}

struct Run {
    RestorationResult result;
    std::string archive;
};

// The restoration under the wait window: the checked archive, the folder's databases held (a hot journal
// rolls back, one in use refuses the run), the checked copy, the restored folder built beside the
// folder and swapped in whole. Throws the reason when it cannot be done; the folder then holds what it
// held.
Run restore(const stdfs::path& current, const stdfs::path& copy, const stdfs::path& templ,
            const stdfs::path& programFolder) {
    if (current.empty()) throw MaintenanceError("не задано каталог бази даних");
    if (!stdfs::exists(templ / shell::kReportFolder))
        throw MaintenanceError(fmt::format("немає шаблонної бази {}", templ.string()));
    if (!stdfs::is_directory(current))
        throw MaintenanceError(fmt::format("немає каталогу бази даних {}", current.string()));
    finishRun(current, copy);
    if (!replaceable(copy))
        throw MaintenanceError(fmt::format(
            "у {} лежить копія бази, не позначена як копія завершеного відновлення. Перенесіть її в інше "
            "місце, щоб вона не загубилася, і запустіть відновлення ще раз.",
            copy.string()));
    // Before the hold: reading the files beside the held connections would drop their locks.
    const auto backup = repair::writeBackup(programFolder, current, repair::localNow());
    if (backup.status == repair::BackupResult::Status::Failed)
        throw MaintenanceError("архів бази не створено: " + backup.error);
    maintenance::HeldDatabases held(current);
    takeCopy(held, copy);
    const auto fresh = maintenance::besideFolder(current);
    const auto built = buildRestoredFolder(fresh, templ, copy, current);
    mark(fresh / kBuiltMark);
    maintenance::exchangeFolders(current, fresh);
    held.release();
    finishRun(current, copy);
    Run run{.result = {.restored = true, .tables = built.tables, .skippedOrgs = built.skippedOrgs},
            .archive = {}};
    if (backup.status == repair::BackupResult::Status::Made) run.archive = backup.archive.string();
    return run;
}

}  // namespace

RestorationResult valid_db(const ImportContext& ctx, const stdfs::path& startFolder,
                           const std::function<void()>& closeWindows, const ShowProgress& progress) {
    const auto copy = startFolder / kRestorationCopy;
    const auto current = maintenance::plainFolder(ctx.DB_R_PATH);
    Run run;
    std::string why;
    {
        const maintenance::WaitRun wait;
        if (progress) progress("Идет восстановление!");
        if (closeWindows) closeWindows();
        try {
            run = restore(current, copy, ctx.PROJ_PATH / "db_template", ctx.PROJ_PATH);
        } catch (const std::exception& error) {
            why = error.what();
        }
    }
    if (!why.empty()) {
        shell::messages().show(shell::MessageIcon::Stop, "Внимание!", "Відновлення не виконано: " + why);
        return {};
    }
    std::string text = "Восстановление закончено!";
    if (!run.archive.empty()) text += "\nАрхів бази " + run.archive;
    shell::messages().show(shell::MessageIcon::Information, "Внимание!", text);
    return run.result;
}

}  // namespace pelt::schema::imports
