/*
 * Builds a year of matching schedules, time sheets and accruals in memory, then hands them to
 * funds::putDemoRows table by table. workDays fills the day fields of a schedule and of the sheets
 * alike, so an employee's hours equal the schedule's for the same month. The codes that pay() puts
 * into nak have to be among those written to snu.
 */
#include "reports/payroll/labour/demo_labour.h"

#include <chrono>
#include <string>
#include <vector>

#include "reports/payroll/funds/demo_funds.h"

namespace pelt::reports::payroll::labour {
namespace {

using framework::imports::PayrollRecord;
using framework::imports::PayrollRow;

dbf::Value first(int year, int month) {
    return std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                       std::chrono::day(1)};
}

// The month's day entries: 8 hours on weekdays, "В" on weekends; the number of weekdays.
int workDays(int year, int month, PayrollRow& row) {
    namespace c = std::chrono;
    // The first of the month as a day count, so that adding d - 1 days gives the date whose
    // weekday is tested.
    const c::sys_days start{c::year(year) / c::month(unsigned(month)) / 1};
    const unsigned last =
        unsigned(c::year_month_day_last(c::year(year), c::month_day_last(c::month(unsigned(month)))).day());
    int weekdays = 0;
    for (unsigned d = 1; d <= last; ++d) {
        // ISO numbering runs from Monday as 1 to Sunday as 7, so 6 and above is the weekend.
        const bool weekend = c::weekday(start + c::days(d - 1)).iso_encoding() >= 6;
        weekdays += weekend ? 0 : 1;
        // Appends daty1 up to the month's last day; a 30-day month gets no daty31.
        row.push_back({"daty" + std::to_string(d), std::string(weekend ? "В" : "8")});
    }
    return weekdays;
}

// The accrual month and the payroll month are the same here, so these rows hold no late
// corrections.
PayrollRow pay(int tbn, int kdnu, long long smp, int year, int month) {
    return {{"kdo", db::Decimal(1)},   {"tbn", db::Decimal(tbn)},     {"kdnu", db::Decimal(kdnu)},
            {"smp", db::Decimal(smp)}, {"datar", first(year, month)}, {"datvz", first(year, month)}};
}

}  // namespace

void writeDemoLabour(const std::filesystem::path& vuzIni, int year) {
    std::vector<PayrollRecord> graf, atabel, nak;
    for (int m = 1; m <= 12; ++m) {
        PayrollRow schedule{{"ngraf", db::Decimal(0)}, {"datar", first(year, m)}};
        const int weekdays = workDays(year, m, schedule);
        // Hours follow from the weekday count: a month with 23 weekdays gets 184 in clock and 23
        // in fakt_otr.
        schedule.push_back({"clock", db::Decimal(8 * weekdays)});
        schedule.push_back({"fakt_otr", db::Decimal(weekdays)});
        graf.push_back({schedule});
        for (int tbn : {10, 11, 12, 13}) {
            PayrollRow sheet{{"kdo", db::Decimal(1)}, {"tbn", db::Decimal(tbn)}, {"datar", first(year, m)}};
            const int days = workDays(year, m, sheet);
            sheet.push_back({"clock", db::Decimal(8 * days)});
            sheet.push_back({"fakt_otr", db::Decimal(days)});
            atabel.push_back({sheet});
            // Employee 12 earns less than the others. The 5010 row is 18 % of the pay: 540 of
            // 3000, or 1800 of 10000, so change the two amounts together.
            nak.push_back({pay(tbn, 6100, tbn == 12 ? 3000 : 10000, year, m)});
            nak.push_back({pay(tbn, 5010, tbn == 12 ? 540 : 1800, year, m)});
        }
        // Number 99 is outside the list above, so this accrual has no time sheet and no 5010 row
        // to go with it.
        nak.push_back({pay(99, 6100, 5000, year, m)});
    }
    funds::putDemoRows(vuzIni, "snu",
                       {{{{"kdnu", db::Decimal(6100)},
                          {"nnu", std::string("Должностной оклад")},
                          {"oznaka", std::string("01")},
                          {"strotru2", std::string("1020")},
                          {"strotru", std::string("5020")},
                          {"upod", db::Decimal(1)}}},
                        {{{"kdnu", db::Decimal(5010)},
                          {"nnu", std::string("Налог с доходов физлиц")},
                          {"strotru2", std::string("1030")}}}});
    funds::putDemoRows(vuzIni, "graf", graf);
    funds::putDemoRows(vuzIni, "atabel", atabel);
    funds::putDemoRows(vuzIni, "nak", nak);
    // The full-time employees' salaries as standing accruals, for the quarterly report's pay intervals.
    std::vector<PayrollRecord> spnu;
    // Number 12 is left out on purpose of the list, as the one with the smaller pay.
    for (int tbn : {10, 11, 13})
        spnu.push_back({{{"kdo", db::Decimal(1)},
                         {"tbn", db::Decimal(tbn)},
                         {"kdnu", db::Decimal(6100)},
                         {"procent", db::Decimal(100)}}});
    funds::putDemoRows(vuzIni, "spnu", spnu);
    // No rows are passed for tabel, so this adds no current sheet that would take precedence over
    // the archived ones in atabel.
    for (const char* alias : {"tabel", "holiday"}) funds::putDemoRows(vuzIni, alias, {});
    funds::putDemoRows(vuzIni, "requisit", {{{{"jazz", db::Decimal(2)}}}});
}

}  // namespace pelt::reports::payroll::labour
