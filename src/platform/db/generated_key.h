#pragma once
// Generated unique keys: "_" followed by nine capital Latin letters or digits.
#include <cstdint>
#include <string>
#include <string_view>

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
    KeyGenerator(sqlite3* db, std::string_view schema, std::string_view table, std::string_view field);
    std::string next();

private:
    Statement exists_;
    std::uint64_t next_;
};

}  // namespace pelt::db
