/*
 * Hands both conversions to the report cell helpers, so the lists follow the same number rules.
 */
#include "framework/params/table_values.h"

#include "framework/report/cells.h"

namespace pelt::framework::params {

std::int64_t wholeNumber(const db::Value& value) { return report::wholeOf(value); }

std::string numberText(const db::Value& value) { return report::codeOf(value); }

}  // namespace pelt::framework::params
