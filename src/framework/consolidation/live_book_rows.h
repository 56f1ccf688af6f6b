#pragma once
// Report rows keyed through their database's own book: keyed by a row number, while a row whose book row
// is marked deleted is hidden and takes no part in adding or subtracting. A row whose key the book lacks
// still takes part, through the report's own book.
#include <string>

#include "framework/consolidation/row_hook.h"

namespace pelt::framework::consolidation {

enum class NumberOf {
    Row,      // the report row's own nstr
    BookRow,  // the nstr of its book row, each database by its own book
};

// The keys of the rows of each table by field `link`, the pkey of a row of `book` (a table of the same
// database and schema), by the number `by` says; nullopt for a row whose book row is marked deleted. A
// key missing from the table's book is looked up in the book of the report its rows are placed into (at
// each level of a carry-up, that level's ancestor); missing there too, the row is keyed by its own nstr
// (Row) or matches no row (BookRow) and is named among the rows not placed.
KeyHook liveBookRows(std::string book, std::string link, NumberOf by = NumberOf::Row);

}  // namespace pelt::framework::consolidation
