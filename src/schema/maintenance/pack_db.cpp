#include "schema/maintenance/pack_db.h"

#include <algorithm>
#include <string>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/table.h"
#include "platform/fs/file_access.h"
#include "schema/maintenance/maintenance_error.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/core/org_tree.h"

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

bool askAndClose(const CloseWindows& closeWindows) {
    if (!shell::messages().ask(kPackTitle, kPackQuestion)) return false;
    if (closeWindows) closeWindows();
    return true;
}

std::string orgName(db::Container& system, std::string_view key) {
    db::Table org(system, schema::org());
    const auto rows = org.fetch({.where = "pkey = :key", .params = {{"key", std::string(key)}}});
    return rows.empty() ? std::string(key) : std::string(rows.front()["napos"].text());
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
    if (!askAndClose(closeWindows)) return false;
    try {
        pack_db();
    } catch (const MaintenanceError& error) {
        shell::messages().show(shell::MessageIcon::Stop, kPackTitle, error.what());
        return false;
    }
    if (finalMessage)
        shell::messages().show(shell::MessageIcon::Information, "Сообщение",
                               "Упаковка БД по этой организации завершена!");
    return true;
}

bool packAllOrganisations(const std::filesystem::path& dataRoot, const CloseWindows& closeWindows,
                          const ShowProgress& progress) {
    if (!askAndClose(closeWindows)) return false;
    auto& state = shell::appState();
    const auto remembered = state.DB_R_PATH;
    try {
        struct Target {
            std::filesystem::path folder;
            std::string name;
        };
        std::vector<Target> targets;
        {
            db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
            auto tree = shell::get_sel_org_cursor(shell::readHierarchy(system));
            std::ranges::sort(tree, {}, &shell::TreeRow::p_child);
            for (const auto& row : tree)
                targets.push_back({shell::get_db_path(system, dataRoot, state.THIS_ORG, row.p_child),
                                   orgName(system, row.p_child)});
        }
        for (const auto& target : targets) {
            if (progress) progress(target.name);
            state.DB_R_PATH = target.folder;
            pack_db();
        }
    } catch (const std::exception& error) {
        state.DB_R_PATH = remembered;
        shell::messages().show(shell::MessageIcon::Stop, kPackTitle, error.what());
        return false;
    }
    state.DB_R_PATH = remembered;
    shell::messages().show(shell::MessageIcon::Information, "Сообщение",
                           "Упаковка БД по всем организациям завершена!");
    return true;
}

}  // namespace pelt::schema::maintenance
