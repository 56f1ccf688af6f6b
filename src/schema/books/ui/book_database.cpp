/*
 * Finds the database file from the application state, opens one connection to it and builds the
 * requested tables on that connection. The tables come back in the order of the request, and
 * callers reach them by that position. Failures are shown to the user here, so a caller only has
 * to stop on nullopt.
 */
#include "schema/books/ui/book_database.h"

#include <fmt/format.h>

#include "platform/db/db_error.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema::books::ui {

namespace {

std::filesystem::path databaseFile(BookDatabase database) {
    const shell::AppState& state = shell::appState();
    return database == BookDatabase::Report ? shell::reportDatabaseOf(state.DB_R_PATH)
                                            : state.DB_SYS_PATH / shell::kSystemDatabase;
}

}  // namespace

// Only the pointers move, so the containers keep the addresses their tables were built with. The
// final reset drops the null pointers left behind in the other set.
void OpenedBooks::take(OpenedBooks&& other) {
    for (auto& container : other.containers) containers.push_back(std::move(container));
    for (auto& table : other.tables) tables.push_back(std::move(table));
    other = {};
}

std::optional<OpenedBooks> openBooks(BookDatabase database, const std::vector<BookTable>& tables) {
    const std::filesystem::path file = databaseFile(database);
    try {
        OpenedBooks books;
        // The container sits on the heap, so this reference stays good for the tables when the set
        // is moved to the caller.
        db::Container& container = *books.containers.emplace_back(std::make_unique<db::Container>(file));
        for (const BookTable& table : tables) {
            if (!container.hasTable(table.name)) {
                shell::messages().show(shell::MessageIcon::Stop, "Довідник",
                                       fmt::format("У базі {} немає таблиці {}.", file.string(), table.name));
                // Leaving here destroys the tables opened so far and their connection; a caller
                // never gets a partial set.
                return std::nullopt;
            }
            books.tables.push_back(
                table.decl ? std::make_unique<db::Table>(container, table.decl())
                           : std::make_unique<db::Table>(db::Table::stored(container, table.name)));
        }
        return books;
    } catch (const std::exception& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Довідник",
                               fmt::format("Не вдалося відкрити базу {}: {}", file.string(), error.what()));
        return std::nullopt;
    }
}

}  // namespace pelt::schema::books::ui
