/*
 * Finds tables by their old file names, opens them for reading or writing, and moves rows from a
 * source table into a target. Rows travel in one of three ways: the target is emptied and
 * refilled, merged by key, or paired row by row with a template by identity. The template import
 * chooses between refilling and pairing by whether the book has identity fields. Both keyed ways
 * compare rows through one text form of the key and spare the generated key through one shared
 * test. Each way writes inside a single transaction and commits last, so an exception on the way
 * leaves the commit undone.
 */
#include "schema/imports/opened_table.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "platform/db/db_error.h"
#include "platform/db/names.h"
#include "platform/db/transaction.h"
#include "platform/fs/file_access.h"
#include "schema/imports/write_session.h"

namespace pelt::schema::imports {

bool accessible(const std::filesystem::path& tableFile) {
    // A file the open session holds is locked by the session itself: the session answers for it.
    if (auto* session = WriteSession::current()) {
        // With a session open, a file it can locate is judged by the exclusive registry alone: any
        // holder means no access. A file it cannot locate falls through to the disk test.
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
        // The hold comes before the container is opened, so a refused hold returns with nothing
        // opened. On a later failure the local object releases it when it goes out of scope.
        opened.hold_ =
            std::make_unique<db::ExclusiveHold>(location->container, location->table, kAdminHolder);
        if (!opened.hold_->ok()) {
            return std::nullopt;
        }
    }
    try {
        // An exclusive table is opened for writing even when `writable` is false.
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
    // Emptying comes before the source is read, so source and target must be different tables.
    target.zap();
    auto rows = source.select({.withDeleted = true});
    while (rows.next()) {
        auto row = target.blank();
        // Starting at 1 skips the source's first field, and the new row then keeps its blank value
        // for it.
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
        // The separator keeps neighbouring fields apart: without it "ab" + "c" and "a" + "bc"
        // would give the same key.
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

// Whether a field is the table's generated key outside `key`: a replaced row keeps its own, an appended
// row gets a new one.
std::function<bool(const std::string&)> generatedOutside(const db::Table& target,
                                                         const std::vector<std::string>& key) {
    const std::string generated = target.decl().generatedKey;
    const bool inKey =
        std::any_of(key.begin(), key.end(), [&](const std::string& f) { return db::sameName(f, generated); });
    // Captured by value because the returned function outlives these locals.
    return [generated, inKey](const std::string& field) {
        return !generated.empty() && !inKey && db::sameName(field, generated);
    };
}

}  // namespace

void mergeRows(db::Table& target, const db::Table& source, const std::vector<std::string>& key,
               const std::function<bool(const std::string&)>& keep) {
    // Both tables are checked before the transaction starts, so a missing key field throws with no
    // row touched.
    requireKey(target, key);
    requireKey(source, key);
    const auto freshKey = generatedOutside(target, key);
    db::Transaction transaction(target.container());
    std::multimap<std::string, db::Record> existing;
    for (auto& row : target.fetch({.withDeleted = true})) {
        // The key is taken in its own statement because the next one moves the row away.
        auto rowKey = keyOf(row, key);
        existing.emplace(std::move(rowKey), std::move(row));
    }
    auto rows = source.select({.withDeleted = true});
    while (rows.next()) {
        const auto& from = rows.record();
        // The index holds only rows that were there at the start: two source rows sharing a new
        // key are both appended, while of two sharing an existing key the later one wins.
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

namespace {

// Rows of one identity, in stored order, for the template rows to take in turn.
using RowsByKey = std::map<std::string, std::deque<db::Record>>;

// Removes the row it gives, so a held row is replaced at most once. A used-up queue stays in the
// map, hence the test for empty.
std::optional<db::Record> takeFirst(RowsByKey& rows, const std::string& key) {
    const auto found = rows.find(key);
    if (found == rows.end() || found->second.empty()) return std::nullopt;
    auto row = std::move(found->second.front());
    found->second.pop_front();
    return row;
}

void replaceByKey(db::Table& target, const db::Table& source, const BookKey& key) {
    for (const auto* fields : {&key.fields, &key.former}) {
        requireKey(target, *fields);
        requireKey(source, *fields);
    }
    const auto freshKey = generatedOutside(target, key.fields);
    const auto templateRows = source.fetch({.withDeleted = true});
    std::set<std::string> identities;
    // Collected first so that a target row bearing any template identity is never offered by its
    // former identity, where a different template row could take it.
    for (const auto& row : templateRows) identities.insert(keyOf(row, key.fields));
    // The rows of a template identity, and by their former identity the rows that carry none.
    RowsByKey byKey;
    RowsByKey byFormer;
    for (auto& row : target.fetch({.withDeleted = true})) {
        auto identity = keyOf(row, key.fields);
        if (identities.contains(identity))
            byKey[identity].push_back(std::move(row));
        else if (!key.former.empty())
            byFormer[keyOf(row, key.former)].push_back(std::move(row));
    }
    db::Transaction transaction(target.container());
    for (const auto& from : templateRows) {
        // Identity goes before former identity. With two template rows of one identity and three
        // such rows in the target, the first two are replaced and the third stays; with only one
        // in the target, the second template row tries the former identity and is otherwise
        // appended.
        auto row = takeFirst(byKey, keyOf(from, key.fields));
        if (!row && !key.former.empty()) row = takeFirst(byFormer, keyOf(from, key.former));
        if (!row) {
            auto fresh = target.blank();
            copyFields(fresh, from, 0, freshKey);
            target.insert(fresh);
            continue;
        }
        // The row as it was before overwriting decides what is kept: a filled `kept` field stays,
        // an empty one takes the template's text.
        const db::Record held = *row;
        copyFields(*row, from, 0, [&](const std::string& field) {
            return freshKey(field) ||
                   (std::ranges::any_of(key.kept,
                                        [&](const std::string& k) { return db::sameName(k, field); }) &&
                    !held[field].text().empty());
        });
        target.update(*row);
        if (row->deleted()) target.recall(row->recno());
    }
    transaction.commit();
}

}  // namespace

void importTemplateRows(OpenedTable& target, const OpenedTable& source, const BookKey& key, bool fromSecond) {
    // Marked rows count too, so a template holding nothing but marked rows is still imported.
    // Without this stop an empty template would wipe a book that is replaced whole.
    if (source.table().count({.withDeleted = true}) == 0) {
        return;
    }
    if (key.fields.empty()) {
        replaceRows(target, source, fromSecond);
    } else {
        replaceByKey(target.table(), source.table(), key);
    }
}

}  // namespace pelt::schema::imports
