#pragma once
// Formulas written in R1C1 notation, turned into the A1 notation the workbook file stores.
#include <string>
#include <string_view>

namespace pelt::office {

// Converts `formula` for the cell at (row, column): "=SUM(R[-5]C:R[-1]C)" in D10 gives "=SUM(D5:D9)",
// "=R1C1+RC[-2]" in C3 gives "=$A$1+A3". Absolute parts become "$" parts; a row or a column alone
// ("R[-1]", "C2") becomes a whole-row or whole-column reference. Text in double quotes and quoted sheet
// names stay as they are, as do function names and sheet names before "!". Throws OfficeError on a
// reference outside the sheet, a range whose ends are of different kinds, or an unclosed quote.
std::string r1c1ToA1(std::string_view formula, int row, int column);

}  // namespace pelt::office
