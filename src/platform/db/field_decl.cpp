/*
 * Builds field declarations and translates their type, width and decimals to and from the column
 * type text kept in the table definition. One table, kTypes, drives both directions: storageType()
 * writes from its rows and fromStorageType() matches against them, so a change to a row also
 * changes which existing columns can be read. The helpers in `fields` and the reader all end in
 * make(), which settles width and decimals by type.
 */
#include "platform/db/field_decl.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

namespace pelt::db {
namespace {

// For a sized type the declaration supplies width and decimals, and the fixed values are unused;
// for the others it is the reverse.
struct TypeInfo {
    FieldType type;
    std::string_view sqlType;
    bool sized;      // the width is part of the type text, and so are a scaled type's decimals
    int fixedWidth;  // width of the types that have no width of their own
    int fixedDecimals;
};

// Each FieldType needs a row here. A type without one would be written as Character by infoOf()
// and refused by fromStorageType().
constexpr std::array<TypeInfo, 10> kTypes{{
    {FieldType::Character, "TEXT", true, 0, 0},
    {FieldType::Numeric, "INTEGER", true, 0, 0},
    {FieldType::Float, "INTEGER", true, 0, 0},
    {FieldType::Date, "TEXT", false, 8, 0},
    {FieldType::Logical, "INTEGER", false, 1, 0},
    {FieldType::Memo, "TEXT", false, 4, 0},
    {FieldType::Integer, "INTEGER", false, 4, 0},
    {FieldType::DateTime, "TEXT", false, 8, 0},
    {FieldType::Double, "REAL", false, 8, 0},
    {FieldType::Currency, "INTEGER", false, 8, 4},
}};

const TypeInfo& infoOf(FieldType type) {
    for (const auto& info : kTypes)
        if (info.type == type) return info;
    return kTypes[0];
}

// Width and decimals passed for an unsized type are ignored, so callers may give 0: a Currency
// field always ends up with 8 and 4.
FieldDecl make(std::string name, FieldType type, int width, int decimals, std::string description) {
    const TypeInfo& info = infoOf(type);
    FieldDecl f;
    f.name = std::move(name);
    f.type = type;
    f.width = info.sized ? width : info.fixedWidth;
    f.decimals = info.sized ? decimals : info.fixedDecimals;
    f.description = std::move(description);
    return f;
}

// Takes a number off the front of `s` and leaves the rest: "12,2)" gives 12 and leaves ",2)". On
// failure `s` is unchanged.
bool readInt(std::string_view& s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || end == s.data()) return false;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return true;
}

}  // namespace

// Works on a copy, so calls can be chained on a helper's result. The value is kept as given, not
// converted to the field's type.
FieldDecl FieldDecl::withDefault(Value value) const {
    FieldDecl f = *this;
    f.defaultValue = std::move(value);
    return f;
}

FieldDecl FieldDecl::nullable() const {
    FieldDecl f = *this;
    f.notNull = false;
    return f;
}

std::string FieldDecl::storageType() const {
    const TypeInfo& info = infoOf(type);
    std::string text = fmt::format("{} {}", static_cast<char>(type), info.sqlType);
    // Only sized types carry brackets, and only scaled ones carry decimals; a date is just "D
    // TEXT".
    if (info.sized)
        text += isScaledType(type) ? fmt::format("({},{})", width, decimals) : fmt::format("({})", width);
    return text;
}

// Strict inverse of storageType(). For "N INTEGER(12,2)" the letter picks the row, the SQL type is
// stripped, and "(12,2)" gives width 12 and decimals 2.
std::optional<FieldDecl> FieldDecl::fromStorageType(std::string name, std::string_view text) {
    // The length test makes the accesses to text[0] and text[1] valid and leaves something after
    // the space.
    if (text.size() < 3 || text[1] != ' ') return std::nullopt;
    for (const auto& info : kTypes) {
        if (static_cast<char>(info.type) != text[0]) continue;
        std::string_view rest = text.substr(2);
        if (!rest.starts_with(info.sqlType)) return std::nullopt;
        rest.remove_prefix(info.sqlType.size());
        int width = 0;
        int decimals = 0;
        if (info.sized) {
            if (!rest.starts_with('(')) return std::nullopt;
            rest.remove_prefix(1);
            if (!readInt(rest, width)) return std::nullopt;
            if (isScaledType(info.type)) {
                if (!rest.starts_with(',')) return std::nullopt;
                rest.remove_prefix(1);
                if (!readInt(rest, decimals)) return std::nullopt;
            }
            // Exactly the closing bracket may remain, so trailing text makes the whole type
            // unreadable.
            if (rest != ")") return std::nullopt;
        } else if (!rest.empty()) {
            return std::nullopt;
        }
        // The text holds nothing else, so the result has the default NOT NULL flag, no default
        // value and no description.
        return make(std::move(name), info.type, width, decimals, {});
    }
    return std::nullopt;
}

// The declared type counts, not the SQL one: N(10,2) and F(10,2) differ although both are stored
// as INTEGER. Name, NOT NULL flag and default play no part.
bool FieldDecl::sameShape(const FieldDecl& other) const {
    return type == other.type && width == other.width && decimals == other.decimals;
}

namespace fields {
FieldDecl C(std::string name, int width, std::string description) {
    return make(std::move(name), FieldType::Character, width, 0, std::move(description));
}
FieldDecl N(std::string name, int width, int decimals, std::string description) {
    return make(std::move(name), FieldType::Numeric, width, decimals, std::move(description));
}
FieldDecl F(std::string name, int width, int decimals, std::string description) {
    return make(std::move(name), FieldType::Float, width, decimals, std::move(description));
}
// The zeros here and in the other unsized helpers are placeholders that make() replaces from
// kTypes; a date gets width 8.
FieldDecl D(std::string name, std::string description) {
    return make(std::move(name), FieldType::Date, 0, 0, std::move(description));
}
FieldDecl L(std::string name, std::string description) {
    return make(std::move(name), FieldType::Logical, 0, 0, std::move(description));
}
FieldDecl M(std::string name, std::string description) {
    return make(std::move(name), FieldType::Memo, 0, 0, std::move(description));
}
FieldDecl I(std::string name, std::string description) {
    return make(std::move(name), FieldType::Integer, 0, 0, std::move(description));
}
FieldDecl T(std::string name, std::string description) {
    return make(std::move(name), FieldType::DateTime, 0, 0, std::move(description));
}
FieldDecl B(std::string name, std::string description) {
    return make(std::move(name), FieldType::Double, 0, 0, std::move(description));
}
FieldDecl Y(std::string name, std::string description) {
    return make(std::move(name), FieldType::Currency, 0, 0, std::move(description));
}
}  // namespace fields

}  // namespace pelt::db
