#pragma once
// A band's table made ready to print: its numbers formatted by the columns' codes and its row styles.
#include "framework/print/print_job.h"

namespace pelt::print {

// `table` with each Integer, Number or Date field that a column of `band` shows turned into text by the
// column's formatting code (in an amount column the cross mark -1 as "X"; an empty value or date as
// nothing), and the row style field added. Throws std::invalid_argument, in Ukrainian, when a column or
// the bold field names no field of the table or the bold field is not logical.
PrintTable prepareBandTable(PrintTable table, const TableBand& band);

}  // namespace pelt::print
