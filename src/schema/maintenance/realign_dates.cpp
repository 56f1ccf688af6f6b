/*
 * Turns the month of the program file into a pair of report dates by one table lookup and a little
 * calendar arithmetic, with no state kept between calls.
 */
#include "schema/maintenance/realign_dates.h"

#include <array>

namespace pelt::schema::maintenance {

namespace {

struct PeriodEnd {
    int month;
    int day;
    int kind;
};

// By the program file's month, January first: the period's last day and kind (January: the year before).
constexpr std::array<PeriodEnd, 12> kPeriodByMonth{{{12, 31, 3},
                                                    {3, 31, 1},
                                                    {3, 31, 1},
                                                    {3, 31, 1},
                                                    {6, 30, 1},
                                                    {6, 30, 1},
                                                    {6, 30, 1},
                                                    {9, 30, 1},
                                                    {9, 30, 1},
                                                    {9, 30, 1},
                                                    {10, 31, 2},
                                                    {11, 30, 2}}};

}  // namespace

RealignDates realignDates(text::Date program, text::Date run) {
    // The month must lie in 1 to 12; `at` throws std::out_of_range for anything else, 0 included,
    // since -1 casts to a huge index.
    const PeriodEnd end = kPeriodByMonth.at(static_cast<std::size_t>(program.month - 1));
    RealignDates dates;
    // A January program closes the year before: run in 2025, it gives 31 December 2024, kind 3. A
    // May program gives 30 June 2025, kind 1.
    dates.period = {program.month == 1 ? run.year - 1 : run.year, end.month, end.day};
    dates.periodKind = end.kind;
    // January stays on its own last day; a later month steps back one, so March 2024 gives 29
    // February 2024.
    dates.month = program.month == 1 ? text::Date{program.year, 1, 31}
                                     : text::lastDayOfMonth({program.year, program.month - 1, 1});
    return dates;
}

}  // namespace pelt::schema::maintenance
