#include "reports/payroll/working_time/demo_timesheets.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "reports/payroll/funds/demo_funds.h"

namespace pelt::reports::payroll::working_time {
namespace {

using framework::imports::PayrollRecord;
using framework::imports::PayrollRow;

constexpr int kSchedule = 5;

dbf::Value first(int year, unsigned month) {
    return std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month),
                                       std::chrono::day(1)};
}

// Marks of runs of days: from day `from` to day `to` the text `mark`; the other days are empty.
struct Run {
    int from, to;
    const char* mark;
};

PayrollRecord sheet(long long kdo, long long tbn, dbf::Value datar, std::initializer_list<Run> runs,
                    const char* clockis = "0") {
    PayrollRow row{{"kdo", db::Decimal(kdo)},
                   {"tbn", db::Decimal(tbn)},
                   {"datar", std::move(datar)},
                   {"clor", db::Decimal(0)},
                   {"clockis", *db::Decimal::parse(clockis)}};
    for (const Run& run : runs)
        for (int d = run.from; d <= run.to; ++d)
            row.emplace_back("daty" + std::to_string(d), std::string(run.mark));
    return {row};
}

PayrollRecord employee(long long kdo, long long tbn, long long vidr) {
    return {{{"kdo", db::Decimal(kdo)},
             {"tbn", db::Decimal(tbn)},
             {"vidr", db::Decimal(vidr)},
             {"ngraf", db::Decimal(kSchedule)}}};
}

}  // namespace

void writeDemoTimesheets(const std::filesystem::path& vuzIni, int year) {
    // Names the payroll tables' code page 866 holds.
    funds::putDemoRows(
        vuzIni, "sotd",
        {{{{"kdo", db::Decimal(2)}, {"faki", db::Decimal(2)}, {"no", std::string("Кафедра математики")}}},
         {{{"kdo", db::Decimal(3)}, {"faki", db::Decimal(2)}, {"no", std::string("Деканат")}}}});
    // 202 works a second job (vidr 1); 302 is found in the second staff table only.
    funds::putDemoRows(vuzIni, "stabn", {employee(2, 201, 0), employee(2, 202, 1), employee(3, 301, 0)});
    funds::putDemoRows(vuzIni, "backup", {employee(3, 302, 0)});
    std::vector<PayrollRecord> graf;
    for (unsigned month : {1U, 3U}) {
        PayrollRow day{{"ngraf", db::Decimal(kSchedule)}, {"datar", first(year, month)}};
        for (int d = 1; d <= 31; ++d) day.emplace_back("daty" + std::to_string(d), std::string("8"));
        graf.push_back({day});
    }
    funds::putDemoRows(vuzIni, "graf", graf);
    // March: 20 days worked, 5 of leave ("О"), 2 sick ("Б"); the second job 10 days of 4 hours and a
    // business trip ("К").
    funds::putDemoRows(vuzIni, "tabel",
                       {sheet(2, 201, first(year, 3), {{1, 20, "8"}, {21, 25, "О"}, {26, 27, "Б"}}, "2"),
                        sheet(2, 202, first(year, 3), {{1, 10, "4"}, {11, 11, "К"}})});
    // January; and an archived March sheet of 201 that the current one replaces (its overtime counts).
    funds::putDemoRows(
        vuzIni, "atabel",
        {sheet(2, 201, first(year, 1), {{1, 22, "8"}}), sheet(2, 201, first(year, 3), {{1, 31, "8"}}, "1.5"),
         sheet(3, 301, first(year, 1), {{1, 20, "8"}, {21, 23, "А"}}),
         sheet(3, 302, first(year, 1), {{1, 5, "Д"}})});
}

}  // namespace pelt::reports::payroll::working_time
