#pragma once
// The rows of one report table that match a condition, read once and kept by their row number.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/db/table.h"

namespace pelt::framework::rules {

// A row number as its field stores it: equal keys are the values an SQL equality would match.
using RowKey = std::variant<std::int64_t, double, std::string>;

// `number` as field `field` stores it; nothing for a value stored as NULL, which matches no row.
// A value the field cannot take fails as binding it to a condition would.
std::optional<RowKey> storedRowKey(const db::Value& number, const db::FieldDecl& field,
                                   const db::ErrorScope& scope);

class BlockRows {
public:
    using KeyOf = std::function<std::optional<RowKey>(const db::Record&)>;

    // The unmarked rows of `query`, each kept under the key `keyOf` gives it; rows without one are dropped.
    BlockRows(const db::Table& table, const db::Query& query, const KeyOf& keyOf);

    // The rows under `key`, in record-number order.
    const std::vector<db::Record>& rows(const RowKey& key) const;

private:
    std::map<RowKey, std::vector<db::Record>> byKey_;
};

}  // namespace pelt::framework::rules
