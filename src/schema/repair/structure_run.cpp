#include "schema/repair/structure_run.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>
#include <set>

#include "platform/db/container.h"
#include "platform/db/names.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "schema/imports/bulk_imports.h"
#include "schema/imports/king_fill.h"
#include "schema/imports/write_session.h"
#include "schema/installation_template.h"
#include "schema/repair/backup_archive.h"
#include "schema/repair/org_list.h"
#include "schema/report_schema.h"
#include "schema/settings_template.h"
#include "schema/system_builder.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema::repair {
namespace {

namespace stdfs = std::filesystem;

constexpr std::string_view kRepairTitle = "Исправление структур БД";

std::string tableKey(std::string_view name) { return db::lowerName(text::trimBlanks(name)); }

bool askYes(std::string_view title, std::string_view text) { return shell::messages().ask(title, text); }

struct Plan {
    std::vector<OrgEntry> targets;
    bool import = false;
    bool realign = false;
};

// The checked archive a run stands on and the folder it holds.
struct Backup {
    BackupResult result;
    stdfs::path folder;
};

struct RunReport {
    RepairOutcome outcome = RepairOutcome::Done;
    std::string failure;  // what failed and what to do, when the run did not go through
};

// vuz.ini keeps the archive of the repair after an update until the repair has gone through, so that a
// start that repeats it writes no second archive of the tree.
constexpr std::string_view kPendingArchive = "repair_archive";
constexpr std::string_view kPendingFolder = "repair_folder";

std::optional<Backup> pendingBackup() {
    const auto& state = shell::appState();
    const auto archive = text::ReadFileIni(state.lcfileini, "CONF", kPendingArchive);
    const auto folder = text::ReadFileIni(state.lcfileini, "CONF", kPendingFolder);
    if (!archive || !folder || archive->empty() || folder->empty()) return std::nullopt;
    std::error_code ec;
    if (!stdfs::is_regular_file(*archive, ec) || !isInsideFolder(state.DB_R_PATH, *folder))
        return std::nullopt;
    return Backup{.result = {.status = BackupResult::Status::Made, .archive = *archive, .error = {}},
                  .folder = *folder};
}

void keepPending(const stdfs::path& archive, const stdfs::path& folder) {
    const auto& ini = shell::appState().lcfileini;
    text::WriteFileIni(ini, "CONF", kPendingArchive, archive.string());
    text::WriteFileIni(ini, "CONF", kPendingFolder, folder.string());
}

// How a run was started: by the administrator, unattended (after a database was received), or by start-up
// after an update, which goes on from the archive of the same unfinished repair when there is one.
enum class Start { Asked, Unattended, AfterUpdate };

// Steps 1 to 6 common to both repairs: the first question, the windows, the checked backup.
std::optional<RunReport> beginRun(Start start, const RepairHooks& hooks, Backup& backup) {
    if (start == Start::Asked &&
        !askYes(
            kRepairTitle,
            "Для исправления структур БД программа должна закрыть все окна и завершить работу. Продолжить?"))
        return RunReport{.outcome = RepairOutcome::Declined, .failure = {}};
    if (hooks.closeWindows) hooks.closeWindows();
    const auto& state = shell::appState();
    if (auto pending = start == Start::AfterUpdate ? pendingBackup() : std::nullopt) {
        backup = *pending;
        return std::nullopt;
    }
    backup = {.result = makeBackup(state.PROJ_PATH, state.DB_R_PATH, localNow()), .folder = state.DB_R_PATH};
    if (backup.result.status == BackupResult::Status::Failed) {
        const std::string failure = "Архів бази не створено, структури БД не змінено.\n" +
                                    backup.result.error +
                                    "\nЗвільніть місце на диску й перевірте право запису до каталогу " +
                                    (state.PROJ_PATH / kBackupFolder).string() + ".";
        // Start-up tells the user itself.
        if (start != Start::AfterUpdate)
            shell::messages().show(shell::MessageIcon::Stop, kRepairTitle, failure);
        return RunReport{.outcome = RepairOutcome::Refused, .failure = failure};
    }
    if (start == Start::AfterUpdate && backup.result.status == BackupResult::Status::Made)
        keepPending(backup.result.archive, backup.folder);
    return std::nullopt;
}

Plan makePlan(bool unattended, bool branch) {
    const auto& state = shell::appState();
    Plan plan;
    const bool all =
        unattended || askYes("Исправление структур", "Исправлять структуры во всех организациях?");
    if (!branch) plan.realign = askYes(kRepairTitle, "Чи були створені звіти за попередній період?");
    if (all) {
        // An organisation whose folder cannot be reached safely is left as it is; the others go on.
        plan.targets = organisationList(
            state.DB_SYS_PATH, state.MAIN_DB_PATH, state.THIS_ORG, [](const shell::OrgFolderError& error) {
                shell::messages().show(shell::MessageIcon::Exclamation, kRepairTitle,
                                       std::string(error.what()) + "\nЇї бази даних не виправлено.");
            });
        plan.import =
            unattended || askYes("Сообщение", "Импортировать все справочники для всех организаций?");
    } else {
        plan.targets = {{.key = state.THIS_ORG, .name = state.gnapos, .folder = state.DB_R_PATH}};
        plan.import = askYes("Сообщение", "Импортировать все справочники для этой организации?");
    }
    return plan;
}

imports::ImportContext importContext(const stdfs::path& folder) {
    auto ctx = imports::ImportContext::fromAppState({});
    ctx.p = true;
    ctx._path = folder;
    return ctx;
}

// A database file of an organisation taken into the session, created with its folder when missing.
db::Container& take(imports::WriteSession& session, const stdfs::path& file) {
    stdfs::create_directories(file.parent_path());
    return session.connection(file, db::OpenMode::OpenOrCreate);
}

// Triggers and views no builder declares are dropped from the organisation's files, and the user told.
void dropStoredCode(const OrgEntry& target, std::initializer_list<db::Container*> files) {
    std::string dropped;
    for (db::Container* file : files)
        for (const auto& name : file->dropStoredCode(declaredViews()))
            dropped += "\n" + file->path().filename().string() + ": " + name;
    if (!dropped.empty())
        shell::messages().show(
            shell::MessageIcon::Exclamation, kRepairTitle,
            target.name + ": видалено тригери та подання, яких програма не оголошує:" + dropped);
}

std::vector<stdfs::path> damagedFiles(const stdfs::path& folder, bool branch);

// A damaged database is not repaired: it would fail book by book. The run names it once.
void refuseDamaged(const OrgEntry& target, bool branch) {
    if (!damagedFiles(target.folder, branch).empty())
        throw std::runtime_error("база даних пошкоджена (перевірка SQLite не пройдена), її не змінено");
}

// The builders, the imports and the clean-up of one organisation in one write session: each of its
// database files ends wholly repaired or, after a kill or a failure, wholly as it was. Tables are dropped
// only inside the folder the backup holds. The realignment follows on the committed files.
void repairReport(const OrgEntry& target, const Plan& plan, const Backup& backup, const RepairHooks& hooks) {
    const stdfs::path report = target.folder / shell::kReportFolder;
    refuseDamaged(target, false);
    {
        imports::WriteSession session;
        db::Container& system = take(session, shell::systemDatabaseOf(target.folder));
        db_regeneration_sys(system);
        db::Container& reports = take(session, shell::reportDatabaseOf(target.folder));
        dropStoredCode(target, {&system, &reports});
        db_regeneration(reports);
        if (hooks.rebuilt) hooks.rebuilt(reports);
        if (plan.import) {
            imports::make_all_imports(importContext(report));
            imports::do_king(report, shell::appState().lcfileini);
        }
        if (backup.result.status == BackupResult::Status::Made &&
            isInsideFolder(target.folder, backup.folder))
            clean_db(report,
                     do_read_template(shell::appState().PROJ_PATH / kTemplateFolder / shell::kReportFolder));
        session.commit();
    }
    if (plan.realign && hooks.realign) hooks.realign(report);
}

void repairBranch(const OrgEntry& target, const Plan& plan) {
    refuseDamaged(target, true);
    imports::WriteSession session;
    db::Container& system = take(session, shell::systemDatabaseOf(target.folder));
    db_regeneration_sys(system);
    db::Container& branch = take(session, shell::branchDatabaseOf(target.folder));
    dropStoredCode(target, {&system, &branch});
    db_regeneration_otr(branch);
    if (plan.import) imports::make_all_imports_otr(importContext(target.folder / shell::kBranchFolder));
    session.commit();
}

// The database files of the organisation's folder that do not open or fail SQLite's quick check.
std::vector<stdfs::path> damagedFiles(const stdfs::path& folder, bool branch) {
    std::vector<stdfs::path> damaged;
    for (const auto& file : {shell::systemDatabaseOf(folder),
                             branch ? shell::branchDatabaseOf(folder) : shell::reportDatabaseOf(folder)}) {
        std::error_code ec;
        if (!stdfs::exists(file, ec)) continue;
        try {
            db::Container container(file, db::OpenMode::ReadOnly);
            db::Statement check(container.handle(), "PRAGMA quick_check", db::ErrorScope{file.string(), {}});
            if (check.step() && check.columnText(0) == "ok") continue;
        } catch (const std::exception&) {
        }
        damaged.push_back(file);
    }
    return damaged;
}

// The newest archive of the backup folder written before `made` (its own volumes aside).
std::optional<stdfs::path> archiveBefore(const stdfs::path& made) {
    std::error_code ec;
    const auto madeAt = stdfs::last_write_time(made, ec);
    if (ec) return std::nullopt;
    const std::string stem = made.string().substr(0, made.string().find(".zip"));
    std::optional<stdfs::path> best;
    stdfs::file_time_type bestAt{};
    const stdfs::path backups = shell::appState().PROJ_PATH / kBackupFolder;
    for (auto it = stdfs::recursive_directory_iterator(backups, ec);
         !ec && it != stdfs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file() || !(name.ends_with(".zip") || name.ends_with(".zip.001"))) continue;
        if (it->path().string().starts_with(stem + ".zip")) continue;
        const auto at = it->last_write_time(ec);
        if (ec || at >= madeAt || (best && at <= bestAt)) continue;
        best = it->path();
        bestAt = at;
    }
    return best;
}

// What the user does about databases that could not be repaired. The run's own archive was made with the
// damaged files in it, and so was that of the first failed start after an update: a sound copy can only be
// in an archive written before both.
std::string failureAdvice(const Backup& backup) {
    std::string text =
        "Закрийте ці бази в інших програмах, звільніть місце на диску й перевірте право запису до їхніх "
        "каталогів.";
    if (backup.result.status != BackupResult::Status::Made) return text;
    // The archive of the first failed start after an update holds the damage as well.
    const auto pending = pendingBackup();
    const auto earlier = archiveBefore(pending ? pending->result.archive : backup.result.archive);
    text += fmt::format(" Архів {} зроблено вже з цими базами, непошкодженої копії в ньому немає.",
                        backup.result.archive.string());
    if (earlier)
        return text + " Пошкоджену базу відновіть з архіву, зробленого раніше: " + earlier->string() + ".";
    return text + " Жоден раніший архів у " + (shell::appState().PROJ_PATH / kBackupFolder).string() +
           " не містить її непошкодженої копії: відновіть її з власної резервної копії.";
}

RunReport run(Start start, const RepairHooks& hooks, bool branch) {
    const bool unattended = start != Start::Asked;
    Backup backup;
    if (auto stop = beginRun(start, hooks, backup)) return *stop;
    std::string failed;  // a line per organisation that could not be repaired
    try {
        const Plan plan = makePlan(unattended, branch);
        if (plan.realign && !hooks.realign)
            shell::messages().show(shell::MessageIcon::Exclamation, kRepairTitle,
                                   "Вирівнювання рядків звітів у цій версії недоступне, його пропущено.");
        for (const auto& target : plan.targets) {
            if (hooks.progress) hooks.progress(target.name);
            // An organisation that cannot be repaired is left as it was; the others go on.
            try {
                if (branch)
                    repairBranch(target, plan);
                else
                    repairReport(target, plan, backup, hooks);
            } catch (const std::exception& error) {
                std::vector<std::string> files;
                for (const auto& file : damagedFiles(target.folder, branch)) files.push_back(file.string());
                failed += fmt::format(
                    "\n{} ({}): {}", target.name,
                    files.empty() ? target.folder.string() : fmt::format("{}", fmt::join(files, ", ")),
                    error.what());
            }
        }
        check_and_add_settings();
    } catch (const std::exception& error) {
        if (start != Start::AfterUpdate)
            shell::messages().show(shell::MessageIcon::Stop, kRepairTitle, error.what());
        return {.outcome = RepairOutcome::Failed, .failure = error.what() + ("\n" + failureAdvice(backup))};
    }
    if (!failed.empty()) {
        // One message for every file; start-up shows the failure itself.
        const std::string failure =
            "Не виправлено бази даних організацій:" + failed + "\n" + failureAdvice(backup);
        if (start != Start::AfterUpdate)
            shell::messages().show(shell::MessageIcon::Exclamation, kRepairTitle, failure);
        return {.outcome = RepairOutcome::Failed, .failure = failure};
    }
    if (start == Start::AfterUpdate) keepPending({}, {});
    return {};
}

}  // namespace

std::vector<std::string> do_read_template(const stdfs::path& templateReportFolder) {
    db::Container container(templateReportFolder / shell::kReportDatabase, db::OpenMode::ReadOnly);
    return container.tables();
}

std::vector<std::string> clean_db(const stdfs::path& reportFolder,
                                  const std::vector<std::string>& templateTables) {
    if (templateTables.empty()) return {};
    std::set<std::string> kept;
    for (const auto& name : templateTables) kept.insert(tableKey(name));
    const imports::SessionContainer report(reportFolder / shell::kReportDatabase, db::OpenMode::ReadWrite);
    std::vector<std::string> dropped;
    for (const auto& name : report->tables())
        if (!kept.contains(tableKey(name))) dropped.push_back(name);
    db::Transaction transaction(*report);
    for (const auto& name : dropped) report->dropTable(name);
    transaction.commit();
    return dropped;
}

RepairOutcome updatestru(bool unattended, const RepairHooks& hooks) {
    return run(unattended ? Start::Unattended : Start::Asked, hooks, false).outcome;
}

RepairOutcome updateotrstru(bool unattended, const RepairHooks& hooks) {
    return run(unattended ? Start::Unattended : Start::Asked, hooks, true).outcome;
}

RepairOutcome updatesysstru(const RepairHooks& hooks) {
    if (!askYes(
            kRepairTitle,
            "Для исправления структур БД программа должна закрыть все окна и завершить работу. Продолжить?"))
        return RepairOutcome::Declined;
    if (hooks.closeWindows) hooks.closeWindows();
    try {
        db_regeneration_sys({});
    } catch (const std::exception& error) {
        shell::messages().show(shell::MessageIcon::Stop, kRepairTitle, error.what());
    }
    return RepairOutcome::Done;
}

shell::StructureRepair startupRepair(RepairHooks hooks) {
    return [hooks = std::move(hooks)](const shell::StructureRepairRequest& request) {
        auto& state = shell::appState();
        const auto current = state.DB_R_PATH;
        // Start-up gives the folder with its final separator.
        state.DB_R_PATH = request.folder.lexically_normal();
        if (!state.DB_R_PATH.has_filename()) state.DB_R_PATH = state.DB_R_PATH.parent_path();
        const auto report = run(Start::AfterUpdate, hooks, request.branch);
        state.DB_R_PATH = current;
        if (report.outcome == RepairOutcome::Refused)
            text::WriteFileIni(state.lcfileini, "CONF", "is_update", "1");
        return shell::StructureRepairResult{.done = report.outcome == RepairOutcome::Done,
                                            .failure = report.failure};
    };
}

}  // namespace pelt::schema::repair
