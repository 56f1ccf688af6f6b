#include "platform/db/row_copy.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/field_codec.h"
#include "platform/db/generated_key.h"
#include "platform/db/key_columns.h"
#include "platform/db/machine_order.h"
#include "platform/db/names.h"

namespace pelt::db {

namespace {

constexpr int kFirstField = 2;  // after the record number and the mark

}  // namespace

RowCopy::RowCopy(const Table& from, const Query& rows, Table& to, const std::vector<std::string>& given)
    : from_(from), to_(to), read_(from.fieldsRead(rows)), given_(given.size()) {
    select_ = from_.prepare(
        [&] {
            return fmt::format("SELECT {} FROM {}{} ORDER BY {}", from_.selectList(read_),
                               from_.qualifiedName(), from_.whereClause(rows), from_.recnoSql_);
        },
        rows);
    const TableDecl& decl = to_.decl();
    std::string names;
    std::string values;
    for (std::size_t i = 0; i < decl.fields.size(); ++i) {
        const FieldDecl& field = decl.fields[i];
        names += (i == 0 ? "" : ", ") + quoteIdent(field.name);
        values += fmt::format("{}?{}", i == 0 ? "" : ", ", i + 1);
        Slot slot{.from = Slot::From::Default, .at = 0};
        for (std::size_t g = 0; g < given.size(); ++g)
            if (sameName(given[g], field.name)) slot = {.from = Slot::From::Given, .at = g};
        for (std::size_t c = 0; c < read_.size() && slot.from == Slot::From::Default; ++c) {
            const FieldDecl& read = from_.decl().fields[read_[c]];
            if (sameName(read.name, field.name))
                slot = {.from = Slot::From::Source,
                        .at = c + kFirstField,
                        .read = &read,
                        .sameShape = read.sameShape(field)};
        }
        if (!decl.generatedKey.empty() && sameName(field.name, decl.generatedKey)) keyAt_ = i;
        slots_.push_back(slot);
    }
    // The hidden key columns follow the fields.
    for (std::size_t k = 0; k < to_.keyedFields().size(); ++k) {
        slots_[to_.keyedFields()[k]].keyed = true;
        names += ", " + quoteIdent(keyColumnOf(decl.fields[to_.keyedFields()[k]].name));
        values += fmt::format(", ?{}", decl.fields.size() + k + 1);
    }
    insert_ = std::make_unique<Statement>(
        to_.container().handle(),
        fmt::format("INSERT INTO {} ({}) VALUES ({})", to_.qualifiedName(), names, values), to_.scope());
    converted_.resize(slots_.size());
    scratch_.resize(slots_.size());
    texts_.resize(slots_.size());
}

bool RowCopy::next() { return select_->step(); }

Value RowCopy::field(std::string_view name) const {
    for (std::size_t c = 0; c < read_.size(); ++c) {
        const FieldDecl& read = from_.decl().fields[read_[c]];
        if (sameName(read.name, name)) return decodeField(*select_, static_cast<int>(c) + kFirstField, read);
    }
    return {};
}

std::int64_t RowCopy::insert() {
    const TableDecl& decl = to_.decl();
    std::optional<std::size_t> drawn;  // a generated key drawn as the insert runs
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        const FieldDecl& field = decl.fields[i];
        const int index = static_cast<int>(i) + 1;
        const int column = static_cast<int>(slot.at);
        if (slot.from == Slot::From::Source && slot.sameShape && i != keyAt_ &&
            storedAsIs(*select_, column, field)) {
            insert_->bindColumnOf(index, *select_, column);
            if (slot.keyed) texts_[i] = select_->columnText(column);
            continue;
        }
        const Value* value = &field.defaultValue;
        if (slot.from == Slot::From::Given) value = &given_[slot.at];
        if (slot.from == Slot::From::Source) {
            converted_[i] = decodeField(*select_, column, *slot.read);
            value = &converted_[i];
        }
        if (i == keyAt_ && isBlankKey(*value)) {
            if (!slot.keyed) {
                drawn = i;
                continue;
            }
            converted_[i] = to_.newKey();  // its key column takes it before the insert runs
            value = &converted_[i];
        }
        const Stored stored = encode(*value, field, scratch_[i], insert_->scope());
        bindStored(*insert_, index, stored);
        texts_[i] = stored.text;
    }
    for (std::size_t k = 0; k < to_.keyedFields().size(); ++k)
        insert_->bindTextCopy(static_cast<int>(slots_.size() + k) + 1, keyText(texts_[to_.keyedFields()[k]]));
    if (drawn)
        to_.keyGenerator().insert(*insert_, static_cast<int>(*drawn) + 1, decl.fields[*drawn],
                                  scratch_[*drawn]);
    else
        insert_->run();
    return sqlite3_last_insert_rowid(to_.container().handle());
}

}  // namespace pelt::db
