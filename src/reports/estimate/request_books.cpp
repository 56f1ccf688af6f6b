#include "reports/estimate/request_books.h"

#include "reports/estimate/request_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::estimate {

namespace {

void openTables(RequestBooks& books, db::Container& container) {
    books.head = std::make_unique<db::Table>(container, vuz_head());
    books.vuz1 = std::make_unique<db::Table>(container, vuz1());
    books.vuz2 = std::make_unique<db::Table>(container, vuz2());
    books.vuz3 = std::make_unique<db::Table>(container, vuz3());
    books.vuz4 = std::make_unique<db::Table>(container, vuz4());
}

}  // namespace

std::unique_ptr<RequestBooks> RequestBooks::open(const std::filesystem::path& dataFolder) {
    auto books = std::make_unique<RequestBooks>();
    books->reports = std::make_unique<db::Container>(shell::reportDatabaseOf(dataFolder));
    openTables(*books, *books->reports);
    return books;
}

std::unique_ptr<RequestBooks> RequestBooks::over(db::Container& container) {
    auto books = std::make_unique<RequestBooks>();
    openTables(*books, container);
    return books;
}

std::unique_ptr<RequestBooks> RequestBooks::openCurrent() { return open(shell::appState().DB_R_PATH); }

}  // namespace pelt::reports::estimate
