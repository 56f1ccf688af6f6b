#include "schema/imports/opened_table.h"

#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/fs/file_access.h"

namespace pelt::schema::imports {

bool accessible(const std::filesystem::path& tableFile) {
    return fs::CheckAccessToFile(tableFile.string(), fs::kAccessFile) == 0;
}

std::filesystem::path tableFile(const std::filesystem::path& folder, const std::string& table) {
    return folder / (table + ".dbf");
}

std::optional<OpenedTable> OpenedTable::open(const std::filesystem::path& tableFile, bool exclusive,
                                             bool writable) {
    const auto location = db::locateTable(tableFile);
    if (!location) {
        return std::nullopt;
    }
    OpenedTable opened;
    if (exclusive) {
        opened.hold_ =
            std::make_unique<db::ExclusiveHold>(location->container, location->table, kAdminHolder);
        if (!opened.hold_->ok()) {
            return std::nullopt;
        }
    }
    try {
        opened.container_ = std::make_unique<db::Container>(
            location->container, exclusive || writable ? db::OpenMode::ReadWrite : db::OpenMode::ReadOnly);
        opened.table_ = std::make_unique<db::Table>(db::Table::stored(*opened.container_, location->table));
    } catch (const db::DbError&) {
        return std::nullopt;
    }
    return opened;
}

void replaceRows(db::Table& target, const db::Table& source, bool fromSecond) {
    db::Transaction transaction(target.container());
    target.zap();
    auto rows = source.select({.withDeleted = true});
    while (rows.next()) {
        auto row = target.blank();
        copyFields(row, rows.record(), fromSecond ? 1 : 0, [](const std::string&) { return false; });
        target.insert(row);
    }
    transaction.commit();
}

void replaceRows(OpenedTable& target, const OpenedTable& source, bool fromSecond) {
    replaceRows(target.table(), source.table(), fromSecond);
}

}  // namespace pelt::schema::imports
