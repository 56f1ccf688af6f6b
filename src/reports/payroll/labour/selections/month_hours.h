#pragma once
// The month hours of the headcount and grading selections: the schedule's hours of the month and the
// hours the time sheet shows worked, over all 31 day fields.
#include <vector>

#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/payroll_sets.h"

namespace pelt::reports::payroll::labour {

struct MonthHours {
    db::Decimal scheduled, worked;
};

// Scheduled: the numeric day values of the employee's schedule of month `m`. Worked: of the sheet of `m`
// (the current one, else the archive's copy of the lowest number), "О", "У" and "К" take the schedule's
// hours of the day, numeric values their own; then duty, further and substitution hours, and overtime with
// `overtime` 1.
MonthHours monthHours(const PayrollSets& sets, const Employee& e, text::Date m, int overtime);

// stabn, and the backup rows whose employee stabn does not hold.
std::vector<Employee> staffSet(const PayrollSets& sets);

bool isWoman(const std::string& pol);

}  // namespace pelt::reports::payroll::labour
