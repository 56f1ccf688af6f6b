#pragma once
// The two report dates that the row realignment brings into line after a program update.
#include "platform/text/date.h"

namespace pelt::schema::maintenance {

struct RealignDates {
    text::Date period;
    int periodKind = 0;  // 1 quarter, 2 month, 3 year
    text::Date month;    // its pass always has period kind 2
};

// `program` is the date of the running program file, `run` the day of the run: the month of the
// program selects the period, the year of the run gives its year.
RealignDates realignDates(text::Date program, text::Date run);

}  // namespace pelt::schema::maintenance
