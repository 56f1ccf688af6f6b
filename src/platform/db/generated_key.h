#pragma once
// Generated unique keys: "_" followed by nine capital Latin letters or digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/field_decl.h"
#include "platform/db/statement.h"
#include "platform/db/value.h"

namespace pelt::db {

inline constexpr std::size_t kGeneratedKeyLength = 10;

// True for a key field value that asks for a generated key: empty or blanks only.
bool isBlankKey(const Value& value);

// A random key of that form.
std::string randomKey();

// Keys that no row of one table holds in its key field, marked rows included. They rise one after
// another from a random start, so that rows added together land side by side in the key's index; a key
// some row holds already draws a new start.
class KeyGenerator {
public:
    // `start`: the number of the first key tried, its digits in the order 0-9, A-Z; none: a random one.
    KeyGenerator(sqlite3* db, std::string_view schema, std::string_view table, std::string_view field,
                 std::optional<std::uint64_t> start = {});
    // A key no row holds yet.
    std::string next();
    // Runs `insert` with a key bound to parameter `slot` as `field` stores it (`scratch` as bindField
    // takes it). Where a unique index of the key field alone guards it, the key is not looked up first: a
    // key the index refuses draws a new start and the insert runs again.
    void insert(Statement& insert, int slot, const FieldDecl& field, std::string& scratch);
    // Whether a unique index of the key field alone guards the table.
    bool guarded() const { return guarded_; }
    // The next key of the run, not looked up: for rows whose insert fails on a key the guarding index
    // refuses (the rows go again through insert()).
    std::string following();

private:
    bool holds(std::string_view key);

    Statement exists_;
    bool guarded_;
    std::uint64_t next_;
    Value key_;  // the key bound last
};

}  // namespace pelt::db
