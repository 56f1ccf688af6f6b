#pragma once
// Field helpers of the payroll-table declarations: the types as the accounting product's files hold them.
#include "platform/dbf/field.h"

namespace pelt::framework::imports {

inline dbf::Field payrollC(const char* name, int width) {
    return {name, dbf::FieldType::Character, width, 0};
}
inline dbf::Field payrollN(const char* name, int width, int decimals = 0) {
    return {name, dbf::FieldType::Numeric, width, decimals};
}
inline dbf::Field payrollD(const char* name) { return {name, dbf::FieldType::Date, 8, 0}; }

}  // namespace pelt::framework::imports
