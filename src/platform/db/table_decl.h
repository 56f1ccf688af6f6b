#pragma once
// Declaration of a table, written once in C++: fields in order, primary tag, regular tags and the
// field that receives generated keys. The same declaration creates and repairs the table.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/db/field_decl.h"

namespace pelt::db {

// An index tag: its name and the fields it orders by, in machine order for text.
struct TagDecl {
    TagDecl(const char* field) : name(field), fields{name} {}  // NOLINT(google-explicit-constructor)
    TagDecl(std::string tagName, std::vector<std::string> tagFields)
        : name(std::move(tagName)), fields(std::move(tagFields)) {}

    std::string name;
    std::vector<std::string> fields;
};

struct TableDecl {
    std::string name;
    std::vector<FieldDecl> fields;
    std::optional<TagDecl> primaryTag = {};  // unique
    std::vector<TagDecl> tags = {};
    // Field given a new unique key ("_" and nine capitals or digits) when a row arrives without one.
    std::string generatedKey = {};
    // Text fields that keep a hidden, indexed column of their keyText (key_columns.h).
    std::vector<std::string> keyed = {};

    // Field of that name (compared case-insensitively), or nullptr.
    const FieldDecl* find(std::string_view field) const;
    std::optional<std::size_t> indexOf(std::string_view field) const;
    // The field of that name; DbError when the table has none.
    const FieldDecl& field(std::string_view field) const;
    // Tag of that name (primary or regular), or nullptr.
    const TagDecl* findTag(std::string_view tag) const;

    // Fails in `scope` when the declaration cannot be stored.
    void validate(const ErrorScope& scope) const;
};

}  // namespace pelt::db
