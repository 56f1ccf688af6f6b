#pragma once
// The report form's do_uorg_sum_repl, prepared for the records of one target and one source table so
// that its column positions are found once, not per row.
#include <functional>

#include "platform/db/record.h"

namespace pelt::framework::consolidation {

// Combines `source` into `target` when they are the same report row (op 0 adds, any other value
// subtracts) and answers true; otherwise answers false and changes nothing.
using RowMerge = std::function<bool(db::Record& target, const db::Record& source, int op)>;

// Prepares the merge for records of these two layouts; called once for each table read.
using RowHook = std::function<RowMerge(const db::Layout& target, const db::Layout& source)>;

}  // namespace pelt::framework::consolidation
