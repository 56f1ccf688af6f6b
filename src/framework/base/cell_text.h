#pragma once
// A field value as a text box shows it and the value a typed text stands for.
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/field_decl.h"

namespace pelt::framework {

// Dates day/month/year with slashes, logical values "T" or "F", numbers with every decimal.
std::string cellText(const db::FieldDecl& field, const db::Value& value);
// The value of a typed text for the field; nullopt when the text is not one (a letter in a number,
// a day that does not exist). Blank text is the field's empty value.
std::optional<db::Value> parseCell(const db::FieldDecl& field, std::string_view typed);

}  // namespace pelt::framework
