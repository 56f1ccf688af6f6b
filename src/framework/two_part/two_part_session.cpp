/*
 * Gathers the tables of one open two-part report and builds the report over them. Both parts'
 * tables come from the report host's container, while the book comes from a second container
 * opened read-only. The second part's table and the book are checked for existence before they are
 * opened, so a missing one ends in a ReportOpenError.
 */
#include "framework/two_part/two_part_session.h"

#include "platform/db/db_error.h"
#include "shell/core/data_folders.h"

namespace pelt::framework::two_part {

namespace {

const db::TableDecl& existing(db::Container& container, const db::TableDecl& decl) {
    if (!container.hasTable(decl.name))
        throw report::ReportOpenError("Не знайдено таблицю " + decl.name + " у " + container.path().string());
    return decl;
}

std::filesystem::path existingDatabase(const std::filesystem::path& folder) {
    const std::filesystem::path file = shell::reportDatabaseOf(folder);
    if (!std::filesystem::exists(file))
        throw report::ReportOpenError("Не знайдено базу даних " + file.string());
    return file;
}

}  // namespace

// Members are initialised in the order the class declares them. report_ must stay last, because it
// takes pointers and references to the tables before it.
TwoPartSession::TwoPartSession(TwoPartSessionDecl decl, report::ReportPlaces places,
                               const std::filesystem::path& bookFolder, report::ReportEnv env, Totals totals)
    : host_(*decl.tables[0], std::move(places)),
      second_(host_.reports(), existing(host_.reports(), *decl.tables[1])),
      books_(existingDatabase(bookFolder), db::OpenMode::ReadOnly),
      book_(books_, existing(books_, *decl.book)),
      report_(std::move(decl.parts),
              {{&host_.tables().report, &second_}, host_.tables().zachto, book_, host_.tables().koshto},
              std::move(env), [this, totals = std::move(totals)](TwoPartReport& r) {
                  // The lambda holds this, which stays valid because a session can be neither
                  // copied nor moved.
                  if (totals) totals(r, host_);
              }) {}

}  // namespace pelt::framework::two_part
