#pragma once
// The formulas a report takes from its row book: for each unmarked book row numbered up to a limit,
// both formula texts go into the report rows of its number (of two book rows with one number, the later).
#include <cstdint>

#include "platform/db/table.h"

namespace pelt::framework::rowbook {

// Only the report rows of `rows` change; one transaction.
void copyBookFormulas(const db::Table& book, db::Table& report, const db::Query& rows, std::int64_t lastRow);

}  // namespace pelt::framework::rowbook
