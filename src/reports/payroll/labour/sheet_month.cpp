/*
 * Evaluates one month of a time sheet, day by day, against the schedule of that month.
 * evaluateSheetMonth first sums the paid and worked hours over the days of the sheet's month, then
 * adds the extra hours chosen by the flags. For the report month it makes a second pass that
 * gathers the employee's presence, where standInFriday finds a Friday to stand in for days off,
 * and staffShare turns that presence into a share. All functions work on their arguments alone and
 * keep no state.
 */
#include "reports/payroll/labour/sheet_month.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string_view>

#include "framework/imports/day_values.h"
#include "framework/imports/outside_table.h"
#include "platform/text/trim.h"

namespace pelt::reports::payroll::labour {
namespace {

using framework::imports::ccch;
using framework::imports::trim;

// Cyrillic marks of the sheets and schedules.
constexpr std::string_view kLeave = "О";
constexpr std::string_view kStudy = "У";
constexpr std::string_view kTrip = "К";
constexpr std::string_view kDuty = "Д";

// Compares whole codes byte by byte, since a Cyrillic letter takes more than one byte; an empty
// entry matches none of them.
bool beginsWithAny(std::string_view entry, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (entry.size() >= c.size() && std::equal(c.begin(), c.end(), entry.begin())) return true;
    return false;
}

// The whole entry is one of the codes, letter case aside (the codes' both cases are listed).
bool isAny(const std::string& entry, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (entry == c) return true;
    return false;
}

bool isDayOff(const std::string& entry) { return isAny(entry, {"В", "в"}); }
// Accepts О in Cyrillic and in Latin letters. The duty mark Д is not listed, so in the presence
// pass such a day is read by its own value.
bool isAbsence(const std::string& entry) { return isAny(entry, {"О", "о", "O", "o", "У", "у", "К", "к"}); }

db::Decimal value(const DayEntries& days, int day) {
    return day >= 1 && day <= 31 ? ccch(days[static_cast<std::size_t>(day - 1)]) : db::Decimal(0);
}

// Only kinds 0 and 9 count, and the day of dismissal itself still does.
bool countsDay(const SheetEmployee& employee, text::Date month, int day) {
    if (employee.vidr != 0 && employee.vidr != 9) return false;
    if (employee.dismissed.isEmpty()) return true;
    return text::Date{month.year, month.month, day} <= employee.dismissed;
}

// Divides presence by the norm of calendar days times planned hours per working day. With clock
// 160 and faktOtr 20 a day is 8 hours and 30 days are 240, so a presence of 300 gives 1.25. A
// quotient outside 1 to 1.5 gives 1, not the nearer bound: 120 / 240 = 0.5 gives 1. A schedule
// without hours uses 1 per day.
db::Decimal staffShare(const db::Decimal& presence, const ScheduleMonth& schedule, int days) {
    db::Decimal perDay = 1;
    if (!schedule.clock.isZero()) {
        if (schedule.faktOtr.isZero()) return 1;
        perDay = db::Decimal::divide(schedule.clock, schedule.faktOtr, 6);
    }
    const db::Decimal norm = db::Decimal(days) * perDay;
    if (norm.isZero()) return 1;
    const db::Decimal q = db::Decimal::divide(presence, norm, 6);
    return q >= db::Decimal(1) && q <= *db::Decimal::parse("1.5") ? q : db::Decimal(1);
}

}  // namespace

// Prefers an earlier Friday and goes forward near the start of the month, so the result always
// lies inside the month. Monday the 10th gives the 7th and Monday the 3rd also the 7th; a Friday
// gives the one a week before, or a week later up to the 7th.
int standInFriday(text::Date first, int day) {
    using namespace std::chrono;
    const weekday wd{sys_days{year(first.year) / month(static_cast<unsigned>(first.month)) /
                              std::chrono::day(static_cast<unsigned>(day))}};
    switch (wd.iso_encoding()) {
        case 1:
            return day > 3 ? day - 3 : day + 4;
        case 2:
            return day > 4 ? day - 4 : day + 3;
        case 3:
            return day > 5 ? day - 5 : day + 2;
        case 4:
            return day > 6 ? day - 6 : day + 1;
        case 5:
            return day > 7 ? day - 7 : day + 7;
        case 6:
            return day > 8 ? day - 1 : day + 6;
        default:
            return day > 9 ? day - 2 : day + 5;
    }
}

SheetResult evaluateSheetMonth(const SheetMonth& sheet, const ScheduleMonth& schedule,
                               const SheetEmployee& employee, SheetKind kind, bool reportMonth,
                               int reportMonthDays, SheetFlags flags) {
    SheetResult r;
    const bool current = kind == SheetKind::Current;
    // a gathers the paid hours and b the worked ones. On a day planned at 8 hours, О or У adds 8
    // to a only, while К adds 8 to both.
    db::Decimal a, b;
    const int days = text::daysInMonth(sheet.month.year, sheet.month.month);
    for (int d = 1; d <= days; ++d) {
        const std::string_view e = text::trimBlanks(sheet.days[static_cast<std::size_t>(d - 1)]);
        // Д takes the schedule's hours only in a current sheet; in an archived one the entry's own
        // value is read.
        const bool absent = current ? beginsWithAny(e, {kLeave, kStudy, kTrip, kDuty})
                                    : beginsWithAny(e, {kLeave, kStudy, kTrip});
        if (absent) {
            const db::Decimal g = value(schedule.days, d);
            a += g;
            if (current ? beginsWithAny(e, {kTrip, kDuty}) : beginsWithAny(e, {kTrip})) b += g;
        } else {
            const db::Decimal v = value(sheet.days, d);
            a += v;
            b += v;
        }
    }
    db::Decimal extras = sheet.clor;
    if (flags.duty) extras += sheet.dejur;
    if (flags.overtime) extras += sheet.clockis;
    if (flags.substitution) extras += sheet.cloz;
    r.paid = a + extras;
    r.worked = b + extras;
    r.schedule = schedule.clock;
    if (!reportMonth) return r;

    db::Decimal presence;
    // reportMonthDays must not exceed 31, because the day fields are indexed with it directly.
    for (int d = 1; d <= reportMonthDays; ++d) {
        if (!countsDay(employee, sheet.month, d)) continue;
        r.counted = true;
        const std::string e = trim(sheet.days[static_cast<std::size_t>(d - 1)]);
        const int friday = standInFriday(sheet.month, d);
        if (isDayOff(e)) {
            // When the chosen Friday has no hours, the one a week earlier is taken if the month
            // has it.
            const int f = value(sheet.days, friday).isZero() && friday - 7 >= 1 ? friday - 7 : friday;
            presence += value(sheet.days, f);
        } else if (isAbsence(e)) {
            const std::string g = trim(schedule.days[static_cast<std::size_t>(d - 1)]);
            presence += isDayOff(g) ? value(schedule.days, friday) : value(schedule.days, d);
        } else {
            presence += value(sheet.days, d);
        }
    }
    if (r.counted) r.share = staffShare(presence, schedule, reportMonthDays);
    return r;
}

}  // namespace pelt::reports::payroll::labour
