#pragma once
// Names of tables, fields and tags: compared case-insensitively (ASCII), as SQLite compares them.
#include <string>
#include <string_view>

namespace pelt::db {

// Prefix of the layer's own tables and columns, which callers never see.
inline constexpr std::string_view kLayerPrefix = "_pelt_";
// The hidden record number and deletion mark of every table.
inline constexpr std::string_view kRecnoColumn = "_pelt_recno";
inline constexpr std::string_view kDeletedColumn = "_pelt_deleted";

bool sameName(std::string_view a, std::string_view b);
std::string lowerName(std::string_view name);
// Letters, digits and "_", not starting with a digit.
bool isPlainName(std::string_view name);
bool isLayerName(std::string_view name);

}  // namespace pelt::db
