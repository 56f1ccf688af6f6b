#pragma once
// A table named the old way, folder + table + ".dbf", opened from its container: shared for reading
// or held exclusively for writing by the administrator window; written through the open write session.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/table_access.h"
#include "schema/imports/write_session.h"

namespace pelt::schema::imports {

// Holder name of the tables the administrator window opens for itself.
inline constexpr const char* kAdminHolder = "root";

// True when the access test passes for the table file.
bool accessible(const std::filesystem::path& tableFile);

class OpenedTable {
public:
    // nullopt when the file names no table or it cannot be opened (held elsewhere, locked, broken).
    // A shared table is read-only unless `writable`.
    static std::optional<OpenedTable> open(const std::filesystem::path& tableFile, bool exclusive,
                                           bool writable = false);

    db::Table& table() { return *table_; }
    const db::Table& table() const { return *table_; }
    db::Container& container() { return **container_; }

private:
    OpenedTable() = default;
    std::unique_ptr<SessionContainer> container_;
    std::unique_ptr<db::ExclusiveHold> hold_;
    std::unique_ptr<db::Table> table_;
};

// The file of table `table` in `folder`.
std::filesystem::path tableFile(const std::filesystem::path& folder, const std::string& table);

// Empties `target` for good and appends every row of `source` in stored order, marked rows included
// as ordinary rows; fields are matched by name, from the source's first or second field. One
// transaction: a failure leaves the target as it was and throws.
void replaceRows(OpenedTable& target, const OpenedTable& source, bool fromSecond = false);
void replaceRows(db::Table& target, const db::Table& source, bool fromSecond = false);

// Overwrites every row of `target` (marked rows included) whose `key` fields equal those of a row of
// `source`, field by field except the fields `keep` names, and appends the rows of `source` whose key no
// target row has; the other target rows stay. The table's generated key is kept on overwriting and made
// afresh on appending, unless it is a key field. One transaction: a failure leaves the target as it was
// and throws.
void mergeRows(db::Table& target, const db::Table& source, const std::vector<std::string>& key,
               const std::function<bool(const std::string&)>& keep = {});

// The identity by which a template import finds the row of a book that a template row replaces.
struct BookKey {
    std::vector<std::string> fields = {};  // none: the template holds the book whole
    // Finds a row that carries no identity of the template yet (one imported before the template gave
    // its rows an identity of their own).
    std::vector<std::string> former = {};
    // Texts a row already held keeps over the template's where it has one (a line the user renamed).
    std::vector<std::string> kept = {};
};

// A table a template import fills, with its identity.
struct BookDecl {
    BookDecl(const char* table) : name(table) {}  // NOLINT(google-explicit-constructor)
    BookDecl(std::string table, BookKey identity) : name(std::move(table)), key(std::move(identity)) {}

    std::string name;
    BookKey key;
};

// A template import of one book: a template without rows changes nothing. A book with an identity keeps
// its rows: each template row replaces the row of its identity (rows of one identity are paired in stored
// order; the replaced row loses a deletion mark), a template row without one is appended, every other row
// stays. The table's generated key is kept on replacing and made afresh on appending, unless it is part of
// the identity. A book without an identity is replaced whole. One transaction: a failure leaves the
// target as it was and throws.
void importTemplateRows(OpenedTable& target, const OpenedTable& source, const BookKey& key,
                        bool fromSecond = false);

// Copies the fields of `source` that `target` has into `target`, except those `keep` says to keep.
template <typename Keep>
void copyFields(db::Record& target, const db::Record& source, std::size_t first, Keep keep) {
    for (std::size_t i = first; i < source.size(); ++i) {
        const auto& name = source.nameAt(i);
        if (const auto at = target.layout().find(name); at && !keep(name)) {
            target.at(*at) = source.at(i);
        }
    }
}

}  // namespace pelt::schema::imports
