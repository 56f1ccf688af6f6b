#pragma once
// The employees' own contributions of one payroll month of a quarter, employee by employee and accrual
// month by accrual month, from the accounting product's payroll rows: the wages withheld from at 1 % and
// at 0,5 % and the contributions withheld in each group, under the monthly income ceiling and the
// subsistence threshold of the accrual month. Nothing calls it; its rows stay in memory.
#include <cstdint>
#include <optional>

#include "framework/imports/payroll_tables.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "reports/payroll/funds/payroll_rows.h"

namespace pelt::reports::payroll::funds {

struct MonthContributions {
    db::Decimal base1, contributions1;    // the 1 % group
    db::Decimal base05, contributions05;  // the 0,5 % group
    friend bool operator==(const MonthContributions&, const MonthContributions&) = default;
};

// The ceiling of an accrual month; 9999999999 before 1 December 1998 or for no month.
db::Decimal incomeCeiling(const std::optional<Day>& accrualMonth);
// The subsistence threshold of an accrual month, or none.
std::optional<db::Decimal> subsistenceThreshold(const std::optional<Day>& accrualMonth);

// One employee's accrual month: C and F of the payroll month, BC and B of the other payroll months.
struct AccrualMonth {
    db::Decimal contribution, income, otherContribution, otherIncome;
    std::optional<Day> datar;
};
// Adds the accrual month to the totals.
void addAccrualMonth(MonthContributions& totals, const AccrualMonth& month);

// The totals of payroll month `fk_mi` over the tables nak, promzar, bacnak, snu and sotd: `fu_kdnu` is the
// code of the contributions withheld, `faki` the department group (0: every department).
MonthContributions zarplata(const framework::imports::PayrollTables& tables, std::int64_t fu_kdnu, Day fk_mi,
                            std::int64_t faki);

// The same written into the month `qi` (0 to 2) of the strrax record: n<m>vn2, r<m>vn2, n<m>vn5, r<m>vn5;
// any other `qi` writes nothing. `fk_kdnu`, the code of corrections, changes nothing written.
void zarplata(db::Table& strrax, std::int64_t recno, const framework::imports::PayrollTables& tables,
              std::int64_t fu_kdnu, std::int64_t fk_kdnu, Day fk_mi, int qi, std::int64_t faki);

}  // namespace pelt::reports::payroll::funds
