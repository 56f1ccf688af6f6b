#include "schema/maintenance/pack_db.h"

#include <string>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/fs/file_access.h"
#include "schema/maintenance/maintenance_error.h"
#include "schema/maintenance/org_walk.h"
#include "schema/maintenance/wait_run.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance {

namespace {

constexpr std::string_view kPackTitle = "Упаковка БД";
constexpr std::string_view kPackQuestion = "Для упаковки БД программа должна закрыть все окна. Продолжить?";

void removeBackups(const db::Container& container) {
    const auto folder = container.path().parent_path();
    for (const std::string& table : container.tables()) {
        std::error_code ec;
        std::filesystem::remove(folder / (table + ".bak"), ec);
        if (ec) throw MaintenanceError("Не вдалося видалити файл " + (folder / (table + ".bak")).string());
    }
}

}  // namespace

std::vector<std::filesystem::path> packedDatabases(const std::filesystem::path& dataFolder,
                                                   const std::filesystem::path& systemFolder,
                                                   bool withBranch) {
    std::vector<std::filesystem::path> files{shell::reportDatabaseOf(dataFolder)};
    if (withBranch) files.push_back(shell::branchDatabaseOf(dataFolder));
    files.push_back(systemFolder / shell::kSystemDatabase);
    return files;
}

void packDatabase(const std::filesystem::path& database) {
    if (!std::filesystem::is_regular_file(database))
        throw MaintenanceError("Невозможно найти файл " + database.string());
    if (fs::CheckAccessToFile(database.string(), fs::kAccessFile) != 0)
        throw MaintenanceError("Нет доступа к файлу " + database.string() + "!");
    try {
        db::Container container(database);
        removeBackups(container);
        container.pack();
    } catch (const db::DbError& error) {
        throw MaintenanceError("Не вдалося упакувати " + database.string() + ": " + error.what());
    }
}

void pack_db() {
    const auto& state = shell::appState();
    for (const auto& file : packedDatabases(state.DB_R_PATH, state.DB_SYS_PATH, state.gOtr))
        packDatabase(file);
}

bool packCurrentOrganisation(const CloseWindows& closeWindows, bool finalMessage) {
    if (!shell::messages().ask(kPackTitle, kPackQuestion)) return false;
    WaitRun wait;
    if (closeWindows) closeWindows();
    try {
        pack_db();
    } catch (const MaintenanceError& error) {
        wait.end();
        shell::messages().show(shell::MessageIcon::Stop, kPackTitle, error.what());
        return false;
    }
    wait.end();
    if (finalMessage)
        shell::messages().show(shell::MessageIcon::Information, "Сообщение",
                               "Упаковка БД по этой организации завершена!");
    return true;
}

bool packAllOrganisations(const std::filesystem::path& dataRoot, const CloseWindows& closeWindows,
                          const ShowProgress& progress) {
    if (!shell::messages().ask(kPackTitle, kPackQuestion)) return false;
    WaitRun wait;
    if (closeWindows) closeWindows();
    auto& state = shell::appState();
    const auto remembered = state.DB_R_PATH;
    repair::RefusedOrgs refused;
    try {
        const auto targets = treeFolders(dataRoot, refused.collect());
        for (const auto& target : targets) {
            if (progress) progress(target.name);
            state.DB_R_PATH = target.folder;
            pack_db();
        }
    } catch (const std::exception& error) {
        state.DB_R_PATH = remembered;
        wait.end();
        shell::messages().show(shell::MessageIcon::Stop, kPackTitle, error.what());
        return false;
    }
    state.DB_R_PATH = remembered;
    wait.end();
    refused.showClosing(kPackTitle, "Упаковка БД по всем организациям завершена!",
                        "Упаковка БД завершена не в усіх організаціях.");
    return true;
}

}  // namespace pelt::schema::maintenance
