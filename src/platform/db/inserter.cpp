#include "platform/db/inserter.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/field_codec.h"
#include "platform/db/names.h"

namespace pelt::db {

Inserter::Inserter(Table& table, const std::vector<std::string>& fields)
    : table_(table), transaction_(table.container()) {
    const TableDecl& decl = table_.decl();
    for (const std::string& name : fields) fields_.push_back(&decl.field(name));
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
    std::string names;
    std::string slots;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        names += (i == 0 ? "" : ", ") + quoteIdent(fields_[i]->name);
        slots += fmt::format("{}?{}", i == 0 ? "" : ", ", i + 1);
    }
    statement_ = std::make_unique<Statement>(
        table_.container().handle(),
        fmt::format("INSERT INTO {} ({}) VALUES ({})", table_.qualifiedName(), names, slots), table_.scope());
    scratch_.resize(fields_.size());
}

std::int64_t Inserter::add(std::span<const Value> values) {
    if (values.size() != given_)
        table_.scope().fail(fmt::format("у рядку {} значень замість {}", values.size(), given_));
    bool generated = false;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Value* value = i < values.size() ? &values[i] : nullptr;
        if (keyAt_ && i == *keyAt_ && (value == nullptr || isBlankKey(*value)))
            generated = true;
        else
            bindField(*statement_, static_cast<int>(i) + 1, *value, *fields_[i], scratch_[i]);
    }
    if (generated)
        keys_->insert(*statement_, static_cast<int>(*keyAt_) + 1, *fields_[*keyAt_], scratch_[*keyAt_]);
    else
        statement_->run();
    return sqlite3_last_insert_rowid(table_.container().handle());
}

void Inserter::finish() { transaction_.commit(); }

}  // namespace pelt::db
