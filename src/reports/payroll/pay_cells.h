#pragma once
// Which cells of a staff-pay grid take typing: Annex 5 by the section of the row (column 3 not in the
// fixed rows of section 3, column 4 not in the headcount rows of section 2), the headcount and pay
// report not in the rows its book gives a formula; every other amount cell is open.
#include <cstdint>
#include <string_view>

#include "reports/payroll/pay_form.h"

namespace pelt::reports::payroll {

// Read at each edit from the stored row and the book, so that a section changed in the grid counts from
// the next click or key press on.
bool payCellOpen(const PayForm& form, std::string_view field, std::int64_t nstr);

}  // namespace pelt::reports::payroll
