#include "schema/imports/opened_table.h"

#include <algorithm>
#include <map>

#include "platform/db/db_error.h"
#include "platform/db/names.h"
#include "platform/db/transaction.h"
#include "platform/fs/file_access.h"
#include "schema/imports/write_session.h"

namespace pelt::schema::imports {

bool accessible(const std::filesystem::path& tableFile) {
    // A file the open session holds is locked by the session itself: the session answers for it.
    if (auto* session = WriteSession::current()) {
        if (const auto location = session->locate(tableFile))
            return !db::ExclusiveRegistry::instance().holder(location->container, location->table);
    }
    return fs::CheckAccessToFile(tableFile.string(), fs::kAccessFile) == 0;
}

std::filesystem::path tableFile(const std::filesystem::path& folder, const std::string& table) {
    return folder / (table + ".dbf");
}

std::optional<OpenedTable> OpenedTable::open(const std::filesystem::path& tableFile, bool exclusive,
                                             bool writable) {
    const auto location = locateTableFile(tableFile);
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
        opened.container_ = std::make_unique<SessionContainer>(
            location->container, exclusive || writable ? db::OpenMode::ReadWrite : db::OpenMode::ReadOnly);
        opened.table_ = std::make_unique<db::Table>(db::Table::stored(**opened.container_, location->table));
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

namespace {

// The key of a row as text: amounts at one scale, so that equal amounts of other widths meet.
std::string keyOf(const db::Record& row, const std::vector<std::string>& key) {
    std::string text;
    for (const auto& field : key) {
        const auto& value = row[field];
        if (std::holds_alternative<db::Decimal>(value.variant()) ||
            std::holds_alternative<std::int64_t>(value.variant())) {
            text += value.decimal().rescaled(6).toString();
        } else {
            text += value.toString();
        }
        text += '\x1f';
    }
    return text;
}

void requireKey(const db::Table& table, const std::vector<std::string>& key) {
    for (const auto& field : key) {
        if (!table.decl().find(field)) {
            throw db::DbError("немає ключового поля " + field + " у таблиці " + table.decl().name);
        }
    }
}

}  // namespace

void mergeRows(db::Table& target, const db::Table& source, const std::vector<std::string>& key,
               const std::function<bool(const std::string&)>& keep) {
    requireKey(target, key);
    requireKey(source, key);
    const std::string& generated = target.decl().generatedKey;
    const bool generatedIsKey =
        std::any_of(key.begin(), key.end(), [&](const std::string& f) { return db::sameName(f, generated); });
    const auto freshKey = [&](const std::string& field) {
        return !generated.empty() && !generatedIsKey && db::sameName(field, generated);
    };
    db::Transaction transaction(target.container());
    std::multimap<std::string, db::Record> existing;
    for (auto& row : target.fetch({.withDeleted = true})) {
        auto rowKey = keyOf(row, key);
        existing.emplace(std::move(rowKey), std::move(row));
    }
    auto rows = source.select({.withDeleted = true});
    while (rows.next()) {
        const auto& from = rows.record();
        const auto [first, last] = existing.equal_range(keyOf(from, key));
        if (first == last) {
            auto row = target.blank();
            copyFields(row, from, 0, freshKey);
            target.insert(row);
        }
        for (auto it = first; it != last; ++it) {
            copyFields(it->second, from, 0,
                       [&](const std::string& field) { return freshKey(field) || (keep && keep(field)); });
            target.update(it->second);
        }
    }
    transaction.commit();
}

const std::vector<std::string>* userRowsKey(std::string_view table) {
    static const std::map<std::string, std::vector<std::string>, std::less<>> keys = {
        {"kpk", {"kpk"}},
        {"is_err_month", {"expr1", "expr2"}},
        {"is_err_year", {"expr1", "expr2"}},
        {"s1", {"pkey"}},
        {"s2", {"pkey", "col"}},
    };
    const auto found = keys.find(db::lowerName(table));
    return found == keys.end() ? nullptr : &found->second;
}

void importTemplateRows(OpenedTable& target, const OpenedTable& source, bool fromSecond) {
    if (source.table().count({.withDeleted = true}) == 0) {
        return;
    }
    if (const auto* key = userRowsKey(target.table().decl().name)) {
        mergeRows(target.table(), source.table(), *key);
    } else {
        replaceRows(target, source, fromSecond);
    }
}

}  // namespace pelt::schema::imports
