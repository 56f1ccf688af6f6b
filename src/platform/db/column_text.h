#pragma once
// Column types and default values as a file states them, turned into text that the layer composes
// itself, so that nothing read from a file reaches a statement as it stands.
#include <optional>
#include <string>
#include <string_view>

namespace pelt::db {

// The type SQLite's affinity rules give `declared`: INTEGER, TEXT, BLOB (also for no type), REAL or
// NUMERIC.
std::string affinityType(std::string_view declared);

// A default value written again: NULL, TRUE, FALSE, CURRENT_DATE, CURRENT_TIME, CURRENT_TIMESTAMP, a
// number, a quoted text or a blob, each possibly in parentheses; nullopt for anything else (an
// expression, or more than one term).
std::optional<std::string> canonicalLiteral(std::string_view sql);

}  // namespace pelt::db
