/*
 * Keeps the width rules of the type letters in one table and finds a type's row by linear search.
 */
#include "platform/dbf/field.h"

#include <algorithm>
#include <iterator>

namespace pelt::dbf {
namespace {

constexpr TypeInfo kTypes[] = {
    {FieldType::Character, 0, 254, false}, {FieldType::Numeric, 0, 20, false},
    {FieldType::Float, 0, 20, false},      {FieldType::Date, 8, 8, false},
    {FieldType::Logical, 1, 1, false},     {FieldType::Memo, 0, 0, false},
    {FieldType::Integer, 4, 4, true},      {FieldType::Double, 8, 8, true},
    {FieldType::DateTime, 8, 8, true},     {FieldType::Currency, 8, 8, true},
};

}  // namespace

const TypeInfo* typeInfo(FieldType type) {
    const auto* it = std::find_if(std::begin(kTypes), std::end(kTypes),
                                  [type](const TypeInfo& info) { return info.type == type; });
    // A FieldType may hold a letter outside the enumerators, which matches no row, so callers must
    // test for nullptr.
    return it == std::end(kTypes) ? nullptr : it;
}

}  // namespace pelt::dbf
