#pragma once
// Bulk insert through one prepared statement inside one transaction: finish() commits every row;
// an inserter dropped without it leaves the table as it was.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/db/field_codec.h"
#include "platform/db/generated_key.h"
#include "platform/db/statement.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

namespace pelt::db {

class Inserter {
public:
    // Each row gives the values of `fields`, in this order. A generated key missing from them, or
    // empty in a row, is generated.
    Inserter(Table& table, const std::vector<std::string>& fields);

    // Gives the new record number.
    std::int64_t add(std::span<const Value> values);
    std::int64_t add(std::initializer_list<Value> values) {
        return add(std::span(values.begin(), values.size()));
    }
    void finish();

private:
    Table& table_;
    Transaction transaction_;
    std::vector<const FieldDecl*> fields_;
    std::size_t given_;                 // how many values a row gives
    std::optional<std::size_t> keyAt_;  // position of the generated key among the bound values
    std::vector<std::size_t> keyed_;    // positions of the bound values whose key columns follow them
    std::vector<Stored> stored_;
    Value key_;
    std::optional<KeyGenerator> keys_;
    std::unique_ptr<Statement> statement_;
    std::vector<std::string> scratch_;
};

}  // namespace pelt::db
