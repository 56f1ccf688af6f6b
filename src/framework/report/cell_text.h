#pragma once
// Report cells as a grid shows and takes them: the cross mark as "X", amounts with their decimals,
// dates as day/month/year.
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/field_decl.h"
#include "platform/db/value.h"

namespace pelt::framework::report {

std::string displayText(const db::FieldDecl& field, const db::Value& value);
// The value typed into a cell of `field`; "X" in a numeric cell is the cross mark. nullopt for text
// the field cannot take.
std::optional<db::Value> parseCellText(const db::FieldDecl& field, std::string_view text);

}  // namespace pelt::framework::report
