/*
 * Copies rows between tables through one SELECT and one reusable INSERT. The constructor settles
 * once, for each target field, whether its value comes from a source column, a given value or the
 * default, so that insert() only follows the slots. next() must have returned true before field()
 * or insert() reads the row. Slots, scratch buffers and texts share the index of the target's
 * fields: field i is parameter i + 1, and the key columns follow the last field.
 */
#include "platform/db/row_copy.h"

#include <algorithm>

#include <sqlite3.h>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/field_codec.h"
#include "platform/db/generated_key.h"
#include "platform/db/key_columns.h"
#include "platform/db/machine_order.h"
#include "platform/db/names.h"

namespace pelt::db {

CopyTarget::CopyTarget(Table& to)
    : to_(to), insert_(to.container().handle(), to.insertSql(), to.scope()), keyAt_(to.generatedKeyAt()) {}

RowCopy::RowCopy(const Table& from, const Query& rows, CopyTarget& to, const std::vector<std::string>& given,
                 const std::vector<std::string>& read)
    : from_(from), to_(to), given_(given.size()) {
    const std::vector<std::size_t> readable = from.fieldsRead(rows);
    const auto& fields = from.decl().fields;
    const auto readableAt = [&](std::string_view name) -> std::optional<std::size_t> {
        for (std::size_t c = 0; c < readable.size(); ++c)
            if (sameName(fields[readable[c]].name, name)) return c;
        return std::nullopt;
    };
    // Each target field first names the readable field it takes (its column is set below).
    std::vector<bool> wanted(readable.size(), false);
    for (const FieldDecl& field : to.to_.decl().fields) {
        Slot slot{.from = Slot::From::Default, .at = 0};
        for (std::size_t g = 0; g < given.size(); ++g)
            if (sameName(given[g], field.name)) slot = {.from = Slot::From::Given, .at = static_cast<int>(g)};
        // A given value wins over a source field of the same name. The `at` stored here is a
        // position in `readable`, not yet a column of the SELECT.
        if (const auto c = readableAt(field.name); c && slot.from == Slot::From::Default) {
            const FieldDecl& source = fields[readable[*c]];
            slot = {.from = Slot::From::Source,
                    .at = static_cast<int>(*c),
                    .read = &source,
                    .sameShape = source.sameShape(field)};
            wanted[*c] = true;
        }
        slots_.push_back(slot);
    }
    for (const std::string& name : read)
        if (const auto c = readableAt(name)) wanted[*c] = true;
    // Unwanted fields are left out of the SELECT, so positions shift. With readable fields {0, 2,
    // 5} of which the first and last are wanted, read_ becomes {0, 5} and columnOf {0, -1, 1}: a
    // slot at 2 then reads column 1.
    std::vector<int> columnOf(readable.size(), -1);
    for (std::size_t c = 0; c < readable.size(); ++c)
        if (wanted[c]) {
            columnOf[c] = static_cast<int>(read_.size());
            read_.push_back(readable[c]);
        }
    for (Slot& slot : slots_)
        if (slot.from == Slot::From::Source) slot.at = columnOf[static_cast<std::size_t>(slot.at)];
    for (const std::size_t k : to.to_.keyedFields()) slots_[k].keyed = true;

    select_ = from_.prepare(
        [&] {
            return fmt::format("SELECT {} FROM {}{} ORDER BY {}", from_.selectList(read_, false),
                               from_.qualifiedName(), from_.whereClause(rows), from_.recnoSql_);
        },
        rows);
    // Sized once and not grown later, because bound text may point into these strings until the
    // insert has run.
    converted_.resize(slots_.size());
    scratch_.resize(slots_.size());
    texts_.resize(slots_.size());
}

bool RowCopy::next() { return select_->step(); }

Value RowCopy::field(std::string_view name) const {
    for (std::size_t c = 0; c < read_.size(); ++c) {
        const FieldDecl& read = from_.decl().fields[read_[c]];
        if (sameName(read.name, name)) return decodeField(*select_, static_cast<int>(c), read);
    }
    return {};
}

std::int64_t RowCopy::insert() {
    Table& table = to_.to_;
    Statement& insert = to_.insert_;
    const TableDecl& decl = table.decl();
    std::optional<std::size_t> drawn;  // a generated key drawn as the insert runs
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        const FieldDecl& field = decl.fields[i];
        const int index = static_cast<int>(i) + 1;
        // The generated key never takes this shortcut: it must first be decoded and tested for
        // blank. When storedAsIs gives nothing, the field falls through to the conversion below.
        if (slot.from == Slot::From::Source && slot.sameShape && i != to_.keyAt_)
            if (const std::optional<Stored> stored = storedAsIs(*select_, slot.at, field)) {
                bindStored(insert, index, *stored);
                texts_[i] = stored->text;
                continue;
            }
        const Value* value = &field.defaultValue;
        if (slot.from == Slot::From::Given) value = &given_[static_cast<std::size_t>(slot.at)];
        if (slot.from == Slot::From::Source) {
            converted_[i] = decodeField(*select_, slot.at, *slot.read);
            value = &converted_[i];
        }
        if (i == to_.keyAt_ && isBlankKey(*value)) {
            // Without a key column the parameter stays unbound until the generator runs the
            // insert. texts_[i] then keeps an older row's text, which nothing reads, since only
            // keyed fields are looked up below.
            if (!slot.keyed) {
                drawn = i;
                continue;
            }
            converted_[i] = table.newKey();  // its key column takes it before the insert runs
            value = &converted_[i];
        }
        const Stored stored = encode(*value, field, scratch_[i], insert.scope());
        bindStored(insert, index, stored);
        texts_[i] = stored.text;
    }
    // With five fields and two keyed ones, the key columns are parameters 6 and 7. The text is
    // bound as a copy, so the result of keyText need not outlive the call.
    for (std::size_t k = 0; k < table.keyedFields().size(); ++k)
        insert.bindTextCopy(static_cast<int>(slots_.size() + k) + 1, keyText(texts_[table.keyedFields()[k]]));
    if (drawn)
        table.keyGenerator().insert(insert, static_cast<int>(*drawn) + 1, decl.fields[*drawn],
                                    scratch_[*drawn]);
    else
        insert.run();
    // SQLite keeps this number per connection, so it is read before anything else can insert
    // through the same handle.
    return sqlite3_last_insert_rowid(table.container().handle());
}

}  // namespace pelt::db
