#pragma once
// Column widths that fit the content, in place of the spreadsheet's own auto-fit (the file carries
// no computed layout).
#include <map>

namespace pelt::office {

class Worksheet;

// For each column of the span that holds content: the width, in characters of the default font, that
// shows its widest cell. Texts count by their longest line, numbers as their format shows them, dates
// as ten characters; a formula, whose result the file does not carry, as one digit more than the widest
// number of its row. Cells merged across columns are left out, as the spreadsheet does.
std::map<int, double> fittedColumnWidths(const Worksheet& sheet, int firstColumn, int lastColumn);

}  // namespace pelt::office
