#pragma once
// One month of one employee's time sheet against the work schedule of that month: the paid and worked
// hours, the schedule's hours and, for the report month, the employee's share of the average number of
// staff employees.
#include <array>
#include <optional>
#include <string>

#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::reports::payroll::labour {

using DayEntries = std::array<std::string, 31>;  // daty1 to daty31 as stored

struct SheetMonth {
    text::Date month;  // datar, the first day
    DayEntries days;
    db::Decimal dejur, clockis, cloz, clor;
    db::Decimal clock;       // hours worked in the month
    db::Decimal faktOtr;     // days worked
    db::Decimal otpusk;      // days of leave, of the archive
    std::int64_t numKa = 0;  // the archive copy
    std::int64_t ngraf = 0;  // the schedule the sheet follows
};

struct ScheduleMonth {
    DayEntries days;
    db::Decimal clock;    // planned hours of the month
    db::Decimal faktOtr;  // planned working days
};

struct SheetEmployee {
    int vidr = 0;
    text::Date dismissed;  // empty while employed
};

enum class SheetKind { Current, Archived };

struct SheetFlags {
    bool duty = true;
    bool substitution = true;
    bool overtime = false;
};

struct SheetResult {
    db::Decimal paid;      // Pd
    db::Decimal worked;    // Wd
    db::Decimal schedule;  // G, the schedule's clock
    bool counted = false;  // C: the employee counts in the report month's staff share
    db::Decimal share;     // S
};

// `reportMonthDays` is the number of days of the report month; the share is given only when
// `reportMonth`. Reads only.
SheetResult evaluateSheetMonth(const SheetMonth& sheet, const ScheduleMonth& schedule,
                               const SheetEmployee& employee, SheetKind kind, bool reportMonth,
                               int reportMonthDays, SheetFlags flags);

// The Friday whose entry stands for day `day` of a month whose first day is `first`.
int standInFriday(text::Date first, int day);

}  // namespace pelt::reports::payroll::labour
