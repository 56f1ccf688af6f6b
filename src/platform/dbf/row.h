#pragma once
// Records of a table as values.
#include <cstdint>
#include <vector>

#include "platform/dbf/field.h"
#include "platform/dbf/value.h"

namespace pelt::dbf {

struct Row {
    std::uint32_t number = 0;  // record number, from 1 (set by the reader)
    bool deleted = false;
    std::vector<Value> values;  // in the order of the fields
};

struct Table {
    std::vector<Field> fields;
    std::vector<Row> rows;  // deleted rows included, flagged
};

}  // namespace pelt::dbf
