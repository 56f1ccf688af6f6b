/*
 * Opens the two databases of an estimate window and then its tables, all owned by one
 * EstimateBooks. The tables work on the containers, so the containers are opened first and, being
 * declared first, are destroyed last. If any step throws, the unique_ptr releases what was opened
 * before it.
 */
#include "reports/estimate/estimate_books.h"

#include "schema/report_schema.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::estimate {

namespace {

// Uses the schema's declaration when it has one for the name; otherwise the table is opened with
// the structure stored in the container.
std::unique_ptr<db::Table> reportTable(db::Container& container, std::string_view name) {
    const db::TableDecl* decl = schema::reportSchema().find(name);
    if (decl == nullptr) return std::make_unique<db::Table>(db::Table::stored(container, name));
    return std::make_unique<db::Table>(container, *decl);
}

std::unique_ptr<db::Table> storedTable(db::Container& container, std::string_view name) {
    return std::make_unique<db::Table>(db::Table::stored(container, name));
}

}  // namespace

// The arguments are folders, not database files; the file names are added here. zachto is opened
// by its stored structure although it lies in the report database.
std::unique_ptr<EstimateBooks> EstimateBooks::open(const std::filesystem::path& dataFolder,
                                                   const std::filesystem::path& systemFolder) {
    auto books = std::make_unique<EstimateBooks>();
    books->reports = std::make_unique<db::Container>(shell::reportDatabaseOf(dataFolder));
    books->system = std::make_unique<db::Container>(systemFolder / shell::kSystemDatabase);
    books->koshto = reportTable(*books->reports, "koshto");
    books->adiTp = reportTable(*books->reports, "adi_tp");
    books->zachto = storedTable(*books->reports, "zachto");
    books->kpk = reportTable(*books->reports, "kpk");
    books->vuzInfo = storedTable(*books->system, "vuz_info");
    books->hierarchy = storedTable(*books->system, "hierarchy");
    books->org = storedTable(*books->system, "org");
    return books;
}

std::unique_ptr<EstimateBooks> EstimateBooks::openCurrent() {
    const shell::AppState& state = shell::appState();
    return open(state.DB_R_PATH, state.DB_SYS_PATH);
}

}  // namespace pelt::reports::estimate
