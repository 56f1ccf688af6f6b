#pragma once
// Declaration of one field of a table: its name, type, width, decimals, NOT NULL flag, default and
// stored description.
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/value.h"

namespace pelt::db {

enum class FieldType : char {
    Character = 'C',  // C(n): TEXT, trailing blanks trimmed, cut to n characters on write
    Numeric = 'N',    // N(w,d): INTEGER holding value * 10^d, read and written as Decimal
    Float = 'F',      // F(w,d): stored like N
    Date = 'D',       // TEXT YYYY-MM-DD, empty date NULL
    Logical = 'L',    // INTEGER 0/1
    Memo = 'M',       // TEXT
    Integer = 'I',    // INTEGER
    DateTime = 'T',   // TEXT YYYY-MM-DD HH:MM:SS, empty NULL
    Double = 'B',     // REAL
    Currency = 'Y',   // stored like N(19,4)
};

// N, F and Y: an integer mantissa with decimals after the point.
constexpr bool isScaledType(FieldType type) {
    return type == FieldType::Numeric || type == FieldType::Float || type == FieldType::Currency;
}

struct FieldDecl {
    std::string name;
    FieldType type = FieldType::Character;
    int width = 0;
    int decimals = 0;
    bool notNull = true;
    Value defaultValue = {};
    std::string description = {};

    FieldDecl withDefault(Value value) const;
    FieldDecl nullable() const;

    bool isText() const { return type == FieldType::Character || type == FieldType::Memo; }
    bool isDateLike() const { return type == FieldType::Date || type == FieldType::DateTime; }
    // N, F and Y: an integer mantissa with `decimals` digits after the point.
    bool isScaled() const { return isScaledType(type); }
    // NOT NULL as the table stores it: an empty date is NULL whatever the flag says.
    bool storedNotNull() const { return notNull && !isDateLike(); }

    // The column type written into the table definition, e.g. "C TEXT(10)" or "N INTEGER(12,2)": it
    // carries the declared type and gives SQLite the right affinity.
    std::string storageType() const;
    // Reads a column type written by storageType(); nullopt for any other type text.
    static std::optional<FieldDecl> fromStorageType(std::string name, std::string_view storageType);
    // Same type, width and decimals.
    bool sameShape(const FieldDecl& other) const;
};

// Declaration helpers, one per type, with the widths a DBF file gives the fixed-size types.
namespace fields {
FieldDecl C(std::string name, int width, std::string description = {});
FieldDecl N(std::string name, int width, int decimals, std::string description = {});
FieldDecl F(std::string name, int width, int decimals, std::string description = {});
FieldDecl D(std::string name, std::string description = {});
FieldDecl L(std::string name, std::string description = {});
FieldDecl M(std::string name, std::string description = {});
FieldDecl I(std::string name, std::string description = {});
FieldDecl T(std::string name, std::string description = {});
FieldDecl B(std::string name, std::string description = {});
FieldDecl Y(std::string name, std::string description = {});
}  // namespace fields

}  // namespace pelt::db
