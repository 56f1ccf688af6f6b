#include "framework/params/table_values.h"

namespace pelt::framework::params {

std::int64_t wholeNumber(const db::Value& value) { return value.decimal().rescaled(0).mantissa(); }

std::string numberText(const db::Value& value) { return std::to_string(wholeNumber(value)); }

}  // namespace pelt::framework::params
