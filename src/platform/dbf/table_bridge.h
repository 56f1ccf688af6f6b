#pragma once
// Rows of a declared table written to a free table and free tables read into a declared table. The free
// table carries the declaration's fields (names cut to 10 characters, memo in .fpt, marked Windows 1251)
// followed by extra fields of the caller; a read fills each target field from the source field of the same
// name or, failing that, of the same first letters.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"
#include "platform/dbf/field.h"
#include "platform/dbf/row.h"
#include "platform/dbf/value.h"

namespace pelt::dbf {

inline constexpr std::size_t kFreeNameLength = 10;

// A field written after the declaration's, with its value for each row (by position in the written rows).
struct ExtraColumn {
    Field field;
    std::function<Value(std::size_t row)> value;
};

// The free-table fields of a declaration, in its order.
std::vector<Field> freeFieldsOf(const db::TableDecl& decl);
Value toFreeValue(const db::FieldDecl& field, const db::Value& value);
db::Value fromFreeValue(const Value& value);

// Writes `rows` (records of `decl`'s table) and the extra columns into `file`, replacing it only once
// written whole. Throws DbfError naming the file.
void writeFreeTable(const std::filesystem::path& file, const db::TableDecl& decl,
                    std::span<const db::Record> rows, std::span<const ExtraColumn> extras = {});

// Reads the whole free table, unmarked pages taken as Windows 1251, a missing memo file read as empty memos.
Table readFreeTable(const std::filesystem::path& file);

// Which field of `source` fills each field of `target`: the one of the same name (any case), else the first
// whose name agrees with the target's in its first `prefix` letters; nullopt when none.
class FieldMatch {
public:
    FieldMatch(const std::vector<Field>& source, const db::TableDecl& target,
               std::size_t prefix = kFreeNameLength);
    std::optional<std::size_t> sourceOf(std::size_t targetField) const { return sourceOf_[targetField]; }
    // A record of `table` filled from `row`; the generated-key field is left blank, so an insert gives a new
    // key.
    db::Record recordOf(const db::Table& table, const Row& row) const;

private:
    std::vector<std::optional<std::size_t>> sourceOf_;
};

// Position of a source field by exact name (any case); nullopt when missing.
std::optional<std::size_t> fieldPosition(const std::vector<Field>& fields, std::string_view name);

}  // namespace pelt::dbf
