/*
 * Opens a database file named by the application state and hands the caller sole ownership,
 * turning the expected failures into a message and a null result. Both public functions differ
 * only in the path they build.
 */
#include "schema/maintenance/ui/report_database.h"

#include "platform/db/db_error.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance::ui {

namespace {

std::unique_ptr<db::Container> openDatabase(const std::filesystem::path& file) {
    // Testing for the file first keeps "not found" apart from "no access", which the catch below
    // reports with the database's own text.
    if (!std::filesystem::is_regular_file(file)) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Сообщение",
                               "Невозможно найти файл " + file.string());
        return nullptr;
    }
    try {
        return std::make_unique<db::Container>(file);
    } catch (const db::DbError& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Отказано в доступе",
                               "Нет доступа к файлу " + file.string() + "\n" + error.what());
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<db::Container> openReportDatabase() {
    return openDatabase(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
}

std::unique_ptr<db::Container> openSystemDatabase() {
    return openDatabase(shell::appState().DB_SYS_PATH / shell::kSystemDatabase);
}

}  // namespace pelt::schema::maintenance::ui
