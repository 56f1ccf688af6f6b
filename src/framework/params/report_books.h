#pragma once
// The current organisation's report database, opened read-only for the reference books a dialog lists.
#include <filesystem>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/table.h"
#include "shell/core/messages.h"

namespace pelt::framework::params {

class ReportBooks {
public:
    // The report database of an organisation's data folder; DbError when it cannot be opened.
    explicit ReportBooks(const std::filesystem::path& dataFolder);
    // The current organisation's (DB_R_PATH).
    static ReportBooks current();

    db::Table kpk();
    db::Table adiTp();
    // With the report windows' row-number columns, which the declaration does not name.
    db::Table zachto();

private:
    db::Container container_;
};

// Runs `use` over the current organisation's books; when they cannot be read, shows why and gives
// `unread`.
template <class Use, class Result>
Result withCurrentBooks(Use&& use, Result unread) {
    try {
        auto books = ReportBooks::current();
        return use(books);
    } catch (const db::DbError& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", error.what());
        return unread;
    }
}

}  // namespace pelt::framework::params
