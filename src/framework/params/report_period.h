#pragma once
// Period kinds of a report and how a report date must fit them.
#include "platform/text/date.h"

namespace pelt::framework::params {

enum class PeriodKind { Quarter = 1, Month = 2, Year = 3 };

// December gives a year, March, June and September a quarter, every other month a month.
PeriodKind periodOfMonth(int month);

// A treasury report date is the last day of its month, and that month closes the period.
bool dateFitsPeriod(pelt::text::Date date, PeriodKind period);

}  // namespace pelt::framework::params
