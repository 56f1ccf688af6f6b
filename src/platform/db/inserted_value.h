#pragma once
// The value an inserted record gives a field of the table.
#include <cstddef>

#include "platform/db/field_decl.h"
#include "platform/db/record.h"

namespace pelt::db {

// Field `i`, `field`, of the table: the record's field at `i` when the record has the table's layout
// (`sameLayout`), else its field of that name; the field's default where it has none.
inline const Value& insertedValue(const Record& record, bool sameLayout, std::size_t i, const FieldDecl& field) {
    if (sameLayout) return record.at(i);
    if (const auto at = record.layout().find(field.name)) return record.at(*at);
    return field.defaultValue;
}

}  // namespace pelt::db
