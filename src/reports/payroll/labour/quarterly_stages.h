#pragma once
// The stages of the quarterly report No. 62 over the working sets of one run: the conditions the dialog
// sets on the employees, and each stage's figures. Used by the quarterly report only.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/labour_settings.h"
#include "reports/payroll/labour/payroll_sets.h"
#include "reports/payroll/labour/quarterly_report.h"

namespace pelt::reports::payroll::labour::quarterly {

// The first day of the month `n` months after that of `d`, the day kept (cut to the month's end).
text::Date addMonths(text::Date d, int n);
// The day before the same day `months` months after `start`.
text::Date periodLastDay(text::Date start, int months);

// The period, the conditions of the dialog and the employee records they choose from.
struct Run {
    const PayrollSets& sets;
    const QuarterlyOptions& o;
    text::Date P, A, L, lastDay;    // start, the day after, the last month's first day, the last day
    std::set<EmployeeKey> onStaff;  // keys of stabn
    std::map<EmployeeKey, const Employee*> firstOnStaff, firstArchived;

    Run(const PayrollSets& sets, const QuarterlyOptions& o);

    bool categoryAndSource(const Employee& e) const;
    // With a group: the department's row in sotd has that faki.
    bool inGroup(std::int64_t kdo) const;
    bool hasDepartment(std::int64_t kdo) const { return sets.departments.contains(kdo); }
    // Left out by the police exclusion.
    bool policeOut(const Employee& e) const { return !o.mvd && e.petna == 2; }
    // An archived record counts only when stabn has no record of its key.
    bool archivedCounts(const Employee& e) const { return !onStaff.contains(e.key()); }
    // The record an accrual row belongs to: stabn's first of its key for every source, the archive's first
    // for bacnak when stabn lacks the key; null for none.
    const Employee* owner(const Accrual& a) const;
    // Whether `d` is the first day of one of the period's months.
    bool isPeriodMonth(text::Date d) const;
};

struct Headcounts {
    int main = 0, mainWomen = 0, maternity = 0, external = 0, civil = 0;
};

bool isWoman(const std::string& pol);
Headcounts headcountsAtEnd(const Run& run);
// One record per employee key, ordered by it; the stabn record wins.
std::vector<const Employee*> periodEmployees(const Run& run);
// In hryvnias, unrounded.
db::Decimal womenPayFund(const Run& run, const std::vector<const Employee*>& list);

struct PaySums {
    db::Decimal basic, allowance, bonus, r5030, incentive, materialAid, sick, sickFirstDays, external, civil;
};
PaySums paySums(const Run& run, text::Date workingDate);

struct Intervals {
    std::array<int, 35> counts{};  // counts[21] to counts[34]
    int fullNorm = 0;
};
// The interval count index of the last month's pay: 21 to 34.
int intervalOf(const db::Decimal& pay, const PredBounds& bounds);
Intervals payIntervals(const Run& run, const std::vector<const Employee*>& list, const PredBounds& bounds);

// The hours of a sheet: its day values, duty, substitution and further hours, overtime when asked.
db::Decimal sheetHours(const SheetMonth& sheet, bool overtime);
// The paid hours of an hourly worker's current sheet over its first `days` days: the schedule's hours on
// days of leave, study or a trip, the sheet's own on the others.
db::Decimal paidHours(const SheetMonth& sheet, const ScheduleMonth& schedule, int days);
db::Decimal womenHours(const Run& run);
// The row code in characters at+1 to at+4 of strotru as stored; empty unless they are four digits.
std::string rowCode(const std::string& strotru, std::size_t at);
// The sums of every four-digit row code that the main staff's accruals name, by the effective month.
std::map<std::string, db::Decimal> effectiveDateSums(const Run& run);

struct Movement {
    int hired = 0, hiredWomen = 0, left = 0, leftWomen = 0, onRegister = 0, onRegisterWomen = 0;
};
Movement staffMovement(const Run& run);
// Archived records without hire and dismissal dates whose key stabn lacks.
std::vector<const Employee*> undatedArchive(const Run& run);

}  // namespace pelt::reports::payroll::labour::quarterly
