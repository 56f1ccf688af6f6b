#pragma once
// The merge of one cell of a subordinate's row into the report's row; a cell crossed (-1) on either
// side takes no sum, the own value stays.
#include <optional>

#include "platform/db/decimal.h"
#include "platform/db/value.h"

namespace pelt::framework::report {

// The value the target cell takes when the source cell merges into it (op 0 adds, any other value
// subtracts); nullopt when it keeps its own. Amounts of one scale are combined by their mantissas, the
// exact sum taking the rest.
std::optional<db::Decimal> mergedCell(const db::Value& target, const db::Value& source, int op);

}  // namespace pelt::framework::report
