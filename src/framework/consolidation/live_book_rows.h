#pragma once
// Report rows that belong to a live row of their database's own book: keyed by a row number, while a row
// whose book row is marked deleted, or missing, is hidden and takes no part in adding or subtracting.
#include <string>

#include "framework/consolidation/row_hook.h"

namespace pelt::framework::consolidation {

enum class NumberOf {
    Row,      // the report row's own nstr
    BookRow,  // the nstr of its book row, each database by its own book
};

// The keys of the rows of each table whose field `link` names the pkey of a live row of `book` (a table
// of the same database and schema), by the number `by` says; nullopt for the others.
KeyHook liveBookRows(std::string book, std::string link, NumberOf by = NumberOf::Row);

}  // namespace pelt::framework::consolidation
