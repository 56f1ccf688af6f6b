/*
 * Adds up named cells of a report record, one lookup by name per cell, and cuts negative amounts
 * off at zero.
 */
#include "reports/payroll/funds/record_cells.h"

namespace pelt::reports::payroll::funds {

db::Decimal RecordCells::sum(std::initializer_list<std::string_view> fields) const {
    db::Decimal total;
    for (std::string_view f : fields) total += (*this)[f];
    return total;
}

// A range with `last` below `first` gives 0.
db::Decimal RecordCells::sum(std::string_view stem, int first, int last) const {
    db::Decimal total;
    for (int i = first; i <= last; ++i) total += (*this)[std::string(stem) + std::to_string(i)];
    return total;
}

db::Decimal positive(const db::Decimal& value) { return value > db::Decimal() ? value : db::Decimal(); }

}  // namespace pelt::reports::payroll::funds
