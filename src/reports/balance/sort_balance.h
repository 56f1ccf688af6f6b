#pragma once
// Refreshes the order numbers of the stored balance rows from the row book.
#include <cstdint>

#include "platform/db/container.h"

namespace pelt::reports::balance {

// Sets nord of every balance row (marked ones included) whose book row exists to that row's number, in
// one transaction of `reports` (a savepoint of the caller's when one is open); rows without a book row
// keep theirs. A database without either table is left alone. Gives the number of rows changed.
std::int64_t sort_balance(db::Container& reports);

}  // namespace pelt::reports::balance
