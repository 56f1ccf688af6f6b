#pragma once
// Rows of one table inserted into another as they are read. A field of the target that the source reads
// takes the source's stored value as it is when both fields have the same shape and the value is in the
// form the target stores (else it is converted as Table::insert converts it); the fields named as given
// take the values give() sets for each row, the others their defaults. A blank generated key gets a
// generated one; the target's hidden key columns are filled.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/statement.h"
#include "platform/db/table.h"

namespace pelt::db {

// The insert into one table that copies take: prepared once, it serves copies from one source after
// another. The table must outlive it.
class CopyTarget {
public:
    explicit CopyTarget(Table& to);

private:
    friend class RowCopy;

    Table& to_;
    Statement insert_;                  // every field, then the hidden key columns
    std::optional<std::size_t> keyAt_;  // the generated key among the fields
};

class RowCopy {
public:
    // The rows of `rows` over `from` into `to`'s table; `from` and `to` must outlive the copy. The source
    // is read for the fields the target takes from it and for those `read` names (for field()).
    RowCopy(const Table& from, const Query& rows, CopyTarget& to, const std::vector<std::string>& given,
            const std::vector<std::string>& read = {});

    // Steps to the next source row; false after the last.
    bool next();
    // Field `name` of the current source row, decoded; empty when the source does not read it.
    Value field(std::string_view name) const;
    // Sets given field `i` (in the order of `given`) for the rows inserted from now on.
    void give(std::size_t i, Value value) { given_[i] = std::move(value); }
    // Inserts the current source row into the target; gives its record number.
    std::int64_t insert();

private:
    // Where a field of the target takes its value from.
    struct Slot {
        enum class From { Source, Given, Default } from;
        int at;                           // the source's column or the given value's index
        const FieldDecl* read = nullptr;  // the source's field
        bool sameShape = false;
        bool keyed = false;  // a hidden key column follows the field
    };

    const Table& from_;
    CopyTarget& to_;
    std::vector<std::size_t> read_;  // the source's fields, by column
    std::unique_ptr<Statement> select_;
    std::vector<Slot> slots_;
    std::vector<Value> given_, converted_;
    std::vector<std::string> scratch_;
    std::vector<std::string_view> texts_;  // the keyed fields' texts as bound, for the key columns
};

}  // namespace pelt::db
