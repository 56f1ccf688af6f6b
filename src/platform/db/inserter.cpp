/*
 * Builds one INSERT for a fixed list of fields when constructed, then binds and runs it once per
 * row. The constructor settles which bound position holds the generated key and which positions
 * also feed a hidden key column, and add() relies on those positions for each row. Rows become
 * lasting through finish(), which commits the transaction opened with the object.
 */
#include "platform/db/inserter.h"

#include <sqlite3.h>

#include <algorithm>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/key_columns.h"
#include "platform/db/machine_order.h"
#include "platform/db/names.h"

namespace pelt::db {

Inserter::Inserter(Table& table, const std::vector<std::string>& fields)
    : table_(table), transaction_(table.container()) {
    const TableDecl& decl = table_.decl();
    for (const std::string& name : fields) fields_.push_back(&decl.field(name));
    // Taken before the generated key may be appended: with fields {NAME} and an unlisted generated
    // key, given_ is 1 while fields_ ends up with 2 entries and keyAt_ is 1.
    given_ = fields_.size();
    if (!decl.generatedKey.empty()) {
        const FieldDecl& key = decl.field(decl.generatedKey);
        for (std::size_t i = 0; i < fields_.size() && !keyAt_; ++i)
            if (fields_[i] == &key) keyAt_ = i;
        if (!keyAt_) {
            keyAt_ = fields_.size();
            fields_.push_back(&key);
        }
        keys_.emplace(table_.container().handle(), table_.schema(), decl.name, key.name);
    }
    const auto& keyed = table_.keyedFields();
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (std::find(keyed.begin(), keyed.end(),
                      static_cast<std::size_t>(fields_[i] - decl.fields.data())) != keyed.end())
            keyed_.push_back(i);
    std::string names;
    std::string slots;
    // Fields come first, key columns after them: three fields with keyed_ = {1} give ?1 to ?3 for
    // the fields and ?4 for the key column of the second.
    for (std::size_t i = 0; i < fields_.size() + keyed_.size(); ++i) {
        const std::string name =
            i < fields_.size() ? fields_[i]->name : keyColumnOf(fields_[keyed_[i - fields_.size()]]->name);
        names += (i == 0 ? "" : ", ") + quoteIdent(name);
        slots += fmt::format("{}?{}", i == 0 ? "" : ", ", i + 1);
    }
    statement_ = std::make_unique<Statement>(
        table_.container().handle(),
        fmt::format("INSERT INTO {} ({}) VALUES ({})", table_.qualifiedName(), names, slots), table_.scope());
    scratch_.resize(fields_.size());
    stored_.resize(fields_.size());
}

std::int64_t Inserter::add(std::span<const Value> values) {
    if (values.size() != given_)
        table_.scope().fail(fmt::format("у рядку {} значень замість {}", values.size(), given_));
    std::optional<std::size_t> drawn;  // a generated key drawn as the insert runs
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Null only for a key appended by the constructor; the branch below replaces or skips it
        // before value is dereferenced.
        const Value* value = i < values.size() ? &values[i] : nullptr;
        if (keyAt_ && i == *keyAt_ && (value == nullptr || isBlankKey(*value))) {
            if (std::find(keyed_.begin(), keyed_.end(), i) == keyed_.end()) {
                // Its parameter is left for KeyGenerator::insert to bind, which may repeat the
                // insert with another key.
                drawn = i;
                continue;
            }
            key_ = keys_->next();  // its key column takes it before the insert runs
            value = &key_;
        }
        stored_[i] = encode(*value, *fields_[i], scratch_[i], statement_->scope());
        bindStored(*statement_, static_cast<int>(i) + 1, stored_[i]);
    }
    // Needs stored_ complete, so it follows the loop; keyText returns a temporary, hence the
    // copying bind.
    for (std::size_t k = 0; k < keyed_.size(); ++k)
        statement_->bindTextCopy(static_cast<int>(fields_.size() + k) + 1, keyText(stored_[keyed_[k]].text));
    if (drawn)
        keys_->insert(*statement_, static_cast<int>(*drawn) + 1, *fields_[*drawn], scratch_[*drawn]);
    else
        statement_->run();
    return sqlite3_last_insert_rowid(table_.container().handle());
}

void Inserter::finish() { transaction_.commit(); }

}  // namespace pelt::db
