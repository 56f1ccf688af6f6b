#include <gtest/gtest.h>

#include <functional>

#include "reports/payroll/labour/sheet_month.h"

namespace pelt::reports::payroll::labour {
namespace {

db::Decimal dec(const char* text) { return *db::Decimal::parse(text); }

// June 2026: 30 days, the first a Monday; weekends on 6-7, 13-14, 20-21, 27-28.
constexpr text::Date kJune{2026, 6, 1};
bool weekend(int d) { return d % 7 == 6 || d % 7 == 0; }

ScheduleMonth eightHourWeek() {
    ScheduleMonth s{.clock = 176, .faktOtr = 22};
    for (int d = 1; d <= 30; ++d) s.days[d - 1] = weekend(d) ? "В" : "8";
    return s;
}

// Every weekday holds `hours`, every weekend day "В"; `change` then rewrites single days.
SheetMonth sheet(const char* hours, const std::function<void(DayEntries&)>& change = {}) {
    SheetMonth s{.month = kJune, .dejur = 2, .clockis = 3, .cloz = 4, .clor = 1};
    for (int d = 1; d <= 30; ++d) s.days[d - 1] = weekend(d) ? " В " : hours;
    if (change) change(s.days);
    return s;
}

SheetResult run(const SheetMonth& s, SheetKind kind = SheetKind::Current, SheetEmployee who = {},
                SheetFlags flags = {}) {
    return evaluateSheetMonth(s, eightHourWeek(), who, kind, true, 30, flags);
}

TEST(SheetMonth, WeekendDaysTakeTheHoursOfTheirFriday) {
    struct Case {
        text::Date first;
        int day;
        int friday;
    };
    const Case cases[] = {{kJune, 6, 12},
                          {kJune, 13, 12},
                          {kJune, 7, 12},
                          {kJune, 14, 12},
                          {kJune, 1, 5},
                          {kJune, 8, 5},
                          {kJune, 5, 12},
                          {kJune, 12, 5},
                          {kJune, 3, 5},
                          {kJune, 25, 19},
                          // February 2026 begins on a Sunday.
                          {{2026, 2, 1}, 2, 6},
                          {{2026, 2, 1}, 1, 6},
                          {{2026, 2, 1}, 7, 13}};
    for (const Case& c : cases)
        EXPECT_EQ(standInFriday(c.first, c.day), c.friday) << c.first.month << "/" << c.day;
}

TEST(SheetMonth, AFullMonthCountsScheduleHoursAndExtrasAndAShareOfOne) {
    // Extras: duty 2 + substitution 4 + further 1; overtime 3 only with its flag.
    const SheetResult r = run(sheet("8"));
    EXPECT_EQ(r.paid, 183);
    EXPECT_EQ(r.worked, 183);
    EXPECT_EQ(r.schedule, 176);
    EXPECT_TRUE(r.counted);
    EXPECT_EQ(r.share, 1);  // H = 22 × 8 + 8 weekend days × 8 = 240 = 30 × 176 / 22
    EXPECT_EQ(
        run(sheet("8"), SheetKind::Current, {}, {.duty = false, .substitution = false, .overtime = true})
            .paid,
        180);
}

TEST(SheetMonth, MarksAndSharesFollowTheirRules) {
    struct Case {
        const char* name;
        SheetMonth sheet;
        SheetKind kind;
        SheetEmployee who;
        const char* paid;
        const char* worked;
        bool counted;
        const char* share;
    };
    // Leave on the ten weekdays 1-4, 8-11 and 15-16: A keeps the schedule's 176, B loses 80.
    auto leave = [](DayEntries& d) {
        for (int day : {1, 2, 3, 4, 8, 9, 10, 11, 15, 16}) d[day - 1] = "О";
    };
    const Case cases[] = {
        {"leave", sheet("8", leave), SheetKind::Current, {}, "183", "103", true, "1"},
        // 9,6 a weekday: H = 30 × 9.6 = 288, Q = 1.2; A = 22 × 9.6 = 211.2.
        {"comma hours", sheet("9,6"), SheetKind::Current, {}, "218.2", "218.2", true, "1.2"},
        // 12.8 a weekday: Q = 1.6 is above 1.5, S = 1.
        {"too many hours", sheet("12.8"), SheetKind::Current, {}, "288.6", "288.6", true, "1"},
        // Hired on the 15th: days 1-14 blank, Q below 1, S = 1.
        {"hired mid-month",
         sheet("8",
               [](DayEntries& d) {
                   for (int day = 1; day <= 14; ++day) d[day - 1] = "";
               }),
         SheetKind::Current,
         {},
         "103",
         "103",
         true,
         "1"},
        // An outside part-timer is not counted in the staff share.
        {"part-timer", sheet("8"), SheetKind::Current, {.vidr = 1}, "183", "183", false, "0"},
        // Dismissed on the 10th: days 1-10 count, H = 8 × 8 + 2 × 8 = 80, Q = 1/3, S = 1.
        {"dismissed",
         sheet("8"),
         SheetKind::Current,
         {.vidr = 0, .dismissed = {2026, 6, 10}},
         "183",
         "183",
         true,
         "1"},
        // Trips and duty days of an archived sheet: "К" counts the schedule's hours, "Д" nothing.
        {"archived duty",
         sheet("8",
               [](DayEntries& d) {
                   d[0] = "Д";
                   d[1] = "К";
               }),
         SheetKind::Archived,
         {},
         "175",
         "175",
         true,
         "1"},
        {"current duty",
         sheet("8",
               [](DayEntries& d) {
                   d[0] = "Д";
                   d[1] = "К";
               }),
         SheetKind::Current,
         {},
         "183",
         "183",
         true,
         "1"},
        // Lower case leave reads 0 in the day sums and the schedule's 8 in the presence:
        // H = 8 + 21 × 9.6 + 8 weekend days × 9.6 = 286.4, Q = 286.4 / 240.
        {"lower case",
         sheet("9,6", [](DayEntries& d) { d[0] = "о"; }),
         SheetKind::Current,
         {},
         "208.6",
         "208.6",
         true,
         "1.193333"},
        // "ОТ" the other way: A takes the schedule's 8, the presence 0: H = 278.4.
        {"two letters",
         sheet("9,6", [](DayEntries& d) { d[0] = "ОТ"; }),
         SheetKind::Current,
         {},
         "216.6",
         "208.6",
         true,
         "1.16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetResult r = run(c.sheet, c.kind, c.who);
        EXPECT_EQ(r.paid, dec(c.paid));
        EXPECT_EQ(r.worked, dec(c.worked));
        EXPECT_EQ(r.counted, c.counted);
        EXPECT_EQ(r.share, dec(c.share));
    }
}

TEST(SheetMonth, ADayOffOnAFridayStepsBackAWeekWhenItsFridayIsEmpty) {
    // Friday 12 is empty and Friday 19 a day off.
    const SheetMonth s = sheet("9,6", [](DayEntries& d) {
        d[11] = "";
        d[18] = "В";
    });
    const SheetResult r = run(s);
    // A = 20 weekdays × 9.6 = 192, plus extras 7.
    EXPECT_EQ(r.paid, 199);
    // H = 192 + day 19 (→ 12, empty → 5: 9.6) + days 6, 7, 13, 14 (→ 12 → 5: 9.6 each)
    //   + days 20, 21 (→ 19, a day off worth 0 → 12: 0) + days 27, 28 (→ 26: 9.6 each) = 259.2;
    // Q = 259.2 / 240 = 1.08.
    EXPECT_EQ(r.share, dec("1.08"));
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
