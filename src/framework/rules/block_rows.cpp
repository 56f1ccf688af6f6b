#include "framework/rules/block_rows.h"

#include "platform/db/field_codec.h"

namespace pelt::framework::rules {

// Both sides of a look-up must pass through the same field: variants of different alternatives are
// unequal, so 5 stored as an integer and 5.0 as a double are two keys.
std::optional<RowKey> storedRowKey(const db::Value& number, const db::FieldDecl& field,
                                   const db::ErrorScope& scope) {
    if (number.isEmpty()) return std::nullopt;
    std::string scratch;
    const db::Stored stored = db::encode(number, field, scratch, scope);
    return db::storedAs<RowKey>(stored);
}

BlockRows::BlockRows(const db::Table& table, const db::Query& query, const KeyOf& keyOf) {
    auto cursor = table.select(query);
    while (cursor.next()) {
        if (auto key = keyOf(cursor.record())) byKey_[std::move(*key)].push_back(cursor.record());
    }
}

// A missing key gives a shared empty list and inserts nothing.
const std::vector<db::Record>& BlockRows::rows(const RowKey& key) const {
    static const std::vector<db::Record> kNone;
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? kNone : found->second;
}

}  // namespace pelt::framework::rules
