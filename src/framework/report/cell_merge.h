#pragma once
// The merge of one cell of a subordinate's row into the report's row, by the form's rule for the
// cross mark -1.
#include <optional>

#include "platform/db/decimal.h"
#include "platform/db/value.h"

namespace pelt::framework::report {

// How the merge of a subordinate's row treats the cross mark -1.
enum class MergeRule {
    KeepCrossed,          // a cell crossed on either side takes no sum; the own value stays
    CrossedSourceZeroes,  // a crossed source cell turns the target into 0; a crossed target stays
};

// The value the target cell takes when the source cell merges into it (op 0 adds, any other value
// subtracts); nullopt when it keeps its own. Amounts of one scale are combined by their mantissas, the
// exact sum taking the rest.
std::optional<db::Decimal> mergedCell(const db::Value& target, const db::Value& source, int op, MergeRule rule);

}  // namespace pelt::framework::report
