/*
 * Derives a period kind from a month and tests whether a date closes a given period.
 */
#include "framework/params/report_period.h"

namespace pelt::framework::params {

PeriodKind periodOfMonth(int month) {
    // December also divides by 3, so it is tested first.
    if (month == 12) return PeriodKind::Year;
    return month % 3 == 0 ? PeriodKind::Quarter : PeriodKind::Month;
}

bool dateFitsPeriod(pelt::text::Date date, PeriodKind period) {
    // 31/03 passes here and fits a month or a quarter; 30/03 fails for every kind.
    if (!date.isValid() || date.day != pelt::text::daysInMonth(date.year, date.month)) return false;
    switch (period) {
        case PeriodKind::Month:
            return true;
        case PeriodKind::Quarter:
            return date.month % 3 == 0;
        case PeriodKind::Year:
            return date.month == 12;
    }
    return false;
}

}  // namespace pelt::framework::params
