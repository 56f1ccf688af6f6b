#pragma once
// The headers of the report grids, one per column in display order, their levels joined by line
// breaks, the last level the column's number in the printed form; the old layout's carry the report's
// year and month.
#include <string>
#include <vector>

#include "platform/text/date.h"
#include "reports/energy/energy_layout.h"

namespace pelt::reports::energy {

std::vector<std::string> gridHeaders(const EnergyLayout& layout, const text::Date& reportDate);

}  // namespace pelt::reports::energy
