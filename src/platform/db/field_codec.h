#pragma once
// How a Value is stored in a field of each type and read back from it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/db_error.h"
#include "platform/db/field_decl.h"
#include "platform/db/statement.h"
#include "platform/db/value.h"

namespace pelt::db {

// A value in the form SQLite keeps it. `text` points into the encoded Value or into the caller's scratch.
struct Stored {
    enum class Kind { Null, Integer, Real, Text };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

// What `stored` holds, as an `Out` made from an integer, a double or a text; nullopt for NULL.
template <class Out>
std::optional<Out> storedAs(const Stored& stored) {
    switch (stored.kind) {
        case Stored::Kind::Integer:
            return Out(stored.integer);
        case Stored::Kind::Real:
            return Out(stored.real);
        case Stored::Kind::Text:
            return Out(std::string(stored.text));
        case Stored::Kind::Null:
            break;
    }
    return std::nullopt;
}

// Converts `value` to what field `field` stores: text trimmed and cut to the width, amounts rescaled to
// the decimals (half away from zero), dates checked, an empty value as the field's blank or NULL.
// A value the field cannot take fails in `scope`. `scratch` must outlive the result.
Stored encode(const Value& value, const FieldDecl& field, std::string& scratch, const ErrorScope& scope);

void bindStored(Statement& statement, int index, const Stored& stored);

// An amount, integer or logical type: SQLite keeps its values as integers.
bool storesInteger(FieldType type);

// `value` as field `field` reads it back once stored (decodeField's value for what encode() stores).
Value storedValueOf(const Value& value, const FieldDecl& field, const ErrorScope& scope);

inline void bindField(Statement& statement, int index, const Value& value, const FieldDecl& field,
                      std::string& scratch) {
    bindStored(statement, index, encode(value, field, scratch, statement.scope()));
}

// The stored value as an SQL literal, for DEFAULT clauses.
std::string literalOf(const Stored& stored);

// The value of a literal written by literalOf() for field `field`; empty for any other text.
Value valueOfLiteral(std::string_view literal, const FieldDecl& field);

// Column `column` of the current row when it holds what `field` stores for the value it reads as, so
// that a field of the same shape takes it as it is; nullopt else. A text points into the row.
std::optional<Stored> storedAsIs(const Statement& statement, int column, const FieldDecl& field);

// Column `column` of the current row read as field `field`; NULL reads as the empty value.
Value decodeField(const Statement& statement, int column, const FieldDecl& field);
// Column `column` of the current row read as a field of an amount, integer or logical type: the integer
// it stores (an amount's mantissa); nullopt for NULL. decodeField gives the same value as a Value.
std::optional<std::int64_t> decodeInteger(const Statement& statement, int column, const FieldDecl& field);
// Column `column` of the current row read as a field of a character, memo or date type: the text it stores,
// valid until the statement steps; empty for NULL. decodeField gives the same text in a Value.
std::string_view decodeText(const Statement& statement, int column, const FieldDecl& field);
// Column `column` of the current row as SQLite holds it (integer, double, text or empty).
Value decodeRaw(const Statement& statement, int column);

}  // namespace pelt::db
